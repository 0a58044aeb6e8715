#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "protocol/time/DateTime.h"
#include "tools/scenes/SceneController.h"

namespace social {

struct ChallengeFriendNotificationPopUpSceneModel : tools::SceneModel {
    std::string challengerDisplayName;
    std::string challengerID;
    std::string challengedID;
    std::string challengerAvatarAddress;
    std::string challengerAvatarFrameAddress;
    std::function<void()> OnAccept;
    std::function<void()> OnDecline;
};

/// Shows a friend's challenge until it is accepted, declined, cancelled or out of time.
class ChallengeFriendNotificationPopUpController
    : public tools::SceneControllerOf<ChallengeFriendNotificationPopUpSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* friendAvatar MEMBER _friendAvatar REQUIRED)
    Q_PROPERTY(engine::Picture* friendAvatarFrame MEMBER _friendAvatarFrame REQUIRED)
    Q_PROPERTY(engine::Label* description MEMBER description REQUIRED)
    Q_PROPERTY(engine::Slider* timerSlider MEMBER _timerSlider REQUIRED)
    /// Seconds in which to answer; above 0.
    Q_PROPERTY(float timeOut MEMBER timeOut REQUIRED)
    /// Once the challenge waits for an answer and the pop-up has opened, its buttons take taps; before, a tap would be
    /// lost.
    Q_PROPERTY(bool answerable READ IsAnswerable NOTIFY answerableChanged)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    /// The challenge needs an answer.
    void OnBack() override {}

    Q_INVOKABLE void AcceptChallenge();
    Q_INVOKABLE void DeclineChallenge();
    void CloseChallengeFriendNotificationPopUp();

signals:
    void answerableChanged();

protected:
    void OnDestroy() override;

private:
    engine::Routine CountDown();
    bool IsOpenQuestion() const;
    bool IsAnswerable() const;

    engine::Picture* _friendAvatar = nullptr;
    engine::Picture* _friendAvatarFrame = nullptr;
    engine::Label* description = nullptr;
    engine::Slider* _timerSlider = nullptr;
    float timeOut = 0;
    protocol::DateTime startTime;
    engine::RoutineHandle _countdown;
};

}  // namespace social
