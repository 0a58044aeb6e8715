#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/social/SocialNetwork.h"
#include "social/avatar/AvatarPictures.h"
#include "tools/services/Singleton.h"

namespace social {

/// Logs in to the social network on demand, links that account to the player's and makes its picture the avatar.
class FacebookManager : public engine::Component, public tools::Singleton<FacebookManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString facebookLikeAndroid MEMBER _facebookLikeAndroid)
    Q_PROPERTY(QString facebookLikeWebsite MEMBER _facebookLikeWebsite)

public:
    engine::Event<> OnLoginChange;
    engine::Event<> OnProfilePicLoaded;

    bool IsLoggedIn() const;
    static std::string LoginTextLocalized();
    static std::string LogoutTextLocalized();
    /// Nothing until it has been loaded.
    const std::optional<AvatarPicture>& PlayerProfileAvatar() const { return _playerProfileAvatar; }

    /// The login counts as made whatever the backend answers to the link. Either action may be empty.
    void OnLoginClick(std::function<void()> onLoginAction, std::function<void()> onLoginCancelledAction);
    void Logout();

    /// Opens the game's page, after a login when there is none.
    Q_INVOKABLE void OnFacebookLike();
    std::string GetFacebookURLByPlatform() const;
    void SendCustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    void OnAppGameRequest(const std::string& message, const std::string& title,
                          std::function<void(bool sent)> callback);

protected:
    void Awake() override;

private:
    void OnInitialized();
    void OnLoggedIn(const platform::SocialLogin& login);
    void RequestPicture();
    engine::Routine DownloadPicture(std::string userId);

    bool _changeAvatarToFacebookPictureAfterLogin = true;
    QString _facebookLikeAndroid = "https://social.example.org/app/vantor-zel";
    QString _facebookLikeWebsite = "https://social.example.org/vantor-zel";
    std::vector<std::string> _permissions = {"public_profile", "email", "user_friends"};
    std::optional<AvatarPicture> _playerProfileAvatar;
    int _profileImgSize = 256;
    engine::RoutineHandle _pictureDownload;
};

class FacebookAppChecker {
public:
    static bool IsFacebookAppInstalled();
};

}  // namespace social
