/*
 * Keeps a row of avatar choices in step with one selected id, which goes to the profile on exit.
 * Taps, the opening and a changed profile avatar all pass through SelectAvatar, so the remembered
 * id and the marks stay together.
 */
#pragma once

#include <QQmlComponent>
#include <string>
#include <vector>

#include "social/avatar/UIAvatarElement.h"
#include "social/sign_in/FacebookLoginButton.h"
#include "tools/scenes/SceneController.h"

namespace social {

/// Offers the avatars that the player owns. The choice is applied when the screen closes.
class AvatarScreenController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(social::FacebookLoginButton* connectToFbBtn MEMBER _connectToFbBtn REQUIRED)
    Q_PROPERTY(QQmlComponent* avatarElementTemplate MEMBER _UIAvatarElementRef REQUIRED)

public:
    engine::Routine InitializeScene() override;
    void OnExit() override;

    // An id that matches no element leaves all of them unselected, but is remembered all the same.
    void SelectAvatar(const std::string& id);

private:
    // Runs at the opening and on the login and picture events, and reloads only the element whose
    // id is FBAVATARID.
    void RefreshFacebookElement();

    QQuickItem* _content = nullptr;
    FacebookLoginButton* _connectToFbBtn = nullptr;
    QQmlComponent* _UIAvatarElementRef = nullptr;
    std::vector<UIAvatarElement*> _avatarInstances;
    std::string _selectedAvatar;
};

}  // namespace social
