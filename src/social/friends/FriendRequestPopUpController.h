/*
 * Carries one incoming friend request into a pop-up scene. The opener fills the model with texts,
 * the request and the callbacks, and the answer travels back through those callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "protocol/backend/FriendCalls.h"
#include "tools/scenes/SceneController.h"

namespace social {

struct FriendRequestPopUpSceneModel : tools::SceneModel {
    std::string TitleText;
    std::string DescriptionText;
    bool CloseOnAction = true;
    std::function<void(const protocol::FriendInfo&)> OnAccept;
    // Gets the entry as its argument, so a plain function without captures can serve here.
    std::function<void(const protocol::FriendInfo&)> OnDecline;
    /// Runs however the pop-up ends, also without an answer.
    std::function<void()> OnGone;
    // A copy of the list entry, so it stays valid when the list it came from is replaced.
    protocol::FriendInfo friendInfo;
};

/// One incoming friend request.
class FriendRequestPopUpController : public tools::SceneControllerOf<FriendRequestPopUpSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* avatar MEMBER _avatar REQUIRED)
    Q_PROPERTY(engine::Picture* avatarFrame MEMBER _avatarFrame REQUIRED)
    Q_PROPERTY(engine::Label* titleLabel MEMBER _titleLabel REQUIRED)
    Q_PROPERTY(engine::Label* descLabel MEMBER _descLabel REQUIRED)

public:
    engine::Routine InitializeScene() override;

    Q_INVOKABLE void OnAccept();
    /// Declines.
    Q_INVOKABLE void OnClose();
    /// Leaves the request unanswered.
    Q_INVOKABLE void CloseFriendRequestPopUpScene() { Close(); }

protected:
    void OnDestroy() override;

private:
    void OnFriendsCounted(std::size_t entries);

    // The properties bound to these four are REQUIRED, so QML must set them when it creates the
    // object.
    engine::Picture* _avatar = nullptr;
    engine::Picture* _avatarFrame = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Label* _descLabel = nullptr;
};

}  // namespace social
