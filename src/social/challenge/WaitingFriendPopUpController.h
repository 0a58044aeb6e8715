/*
 * Declares the challenger's waiting pop-up and the model that its opener fills in. The pop-up
 * works out how the challenge ended, and the model's callbacks do what follows from it, so the
 * user's own status and search are left to the opener. Its face goes from Waiting to Leaving,
 * either directly or by way of Rejected.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "social/presence/PhotonChatMessage.h"
#include "social/presence/PlayerStatus.h"
#include "tools/scenes/SceneController.h"

namespace social {

struct WaitingFriendPopUpSceneModel : tools::SceneModel {
    // When false, the callbacks still run but the pop-up does not close itself.
    bool CloseOnAction = true;
    std::string _friendId;
    std::string _friendName;
    std::string _friendAvatar;       ///< The address of the picture.
    std::string _friendAvatarFrame;  ///< Likewise.
    // Runs for the cancel button, for back while waiting, and when the pop-up is destroyed
    // unanswered.
    std::function<void()> OnChallengeCancelByMe;
    // Runs when the friend is found offline, before the rejection is shown.
    std::function<void()> OnChallengeCancelFriendIsNotAvailable;
    // Runs only after any scene transition has ended, and after the pop-up's own closing step.
    std::function<void()> OnChallengeAcceptedByFriend;
};

/// What the challenger sees while the friend decides, and then the reason when there will be no fight.
class WaitingFriendPopUpController : public tools::SceneControllerOf<WaitingFriendPopUpSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* waitingContent MEMBER _waitingContent REQUIRED)
    Q_PROPERTY(QQuickItem* rejectedContent MEMBER _rejectedContent REQUIRED)
    Q_PROPERTY(engine::Label* waitingDescriptionLabel MEMBER _waitingDescriptionLabel REQUIRED)
    Q_PROPERTY(engine::Label* rejectedDescriptionLabel MEMBER _rejectedDescriptionLabel REQUIRED)
    Q_PROPERTY(engine::Picture* friendAvatar MEMBER _friendAvatar REQUIRED)
    Q_PROPERTY(engine::Picture* friendAvatarFrame MEMBER _friendAvatarFrame REQUIRED)
    Q_PROPERTY(QQuickItem* cancelBtn MEMBER _cancelBtn REQUIRED)
    Q_PROPERTY(float cancelBtnDelay MEMBER _cancelBtnDelay)

public:
    engine::Routine InitializeScene() override;
    /// Acts as the button of the face that shows.
    void OnBack() override;

    Q_INVOKABLE void OnCancelButtonClicked();
    Q_INVOKABLE void OnRejectedConfirmationButtonClicked();

protected:
    void OnDestroy() override;

private:
    // Waiting takes an answer or a cancel, Rejected takes only the confirm button, and Leaving
    // takes neither.
    enum class Face { Waiting, Rejected, Leaving };

    void OnChallengeAcceptedByFriend();
    // The record is still raw text; ChallengeRequestDeclinedData::Read turns it into a reason.
    void OnChallengeDeclinedByFriend(const std::string& record);
    void OnFriendStatusChanged(const std::string& friendId, PlayerStatus status);
    engine::Routine EnterFight();
    void ShowRejection(const ChallengeRequestDeclinedData& record);
    void CloseWaitingFriendPopUpScene();

    QQuickItem* _waitingContent = nullptr;
    QQuickItem* _rejectedContent = nullptr;
    engine::Label* _waitingDescriptionLabel = nullptr;
    engine::Label* _rejectedDescriptionLabel = nullptr;
    engine::Picture* _friendAvatar = nullptr;
    engine::Picture* _friendAvatarFrame = nullptr;
    QQuickItem* _cancelBtn = nullptr;
    float _cancelBtnDelay = 1.5f;
    // Set by ShowRejection and read by the confirm button; true only for a version rejection in
    // which the own version differs from the store's.
    bool _gameUpdateAvaialble = false;
    Face _face = Face::Waiting;
};

}  // namespace social
