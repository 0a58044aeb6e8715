#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "player/save/SaveOwner.h"
#include "social/sign_in/ISocialInterface.h"
#include "tools/services/Singleton.h"

namespace social {

/// The game's side of the platform's games service, which keeps the achievements.
class SocialManager : public engine::Component, public tools::Singleton<SocialManager>, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    SocialManager() : SaveOwner("SocialSystem.SocialManager") {}

    void Init();
    /// Asks the player to sign in, once in a lifetime. `onLogin` runs however that ends.
    void Login(std::function<void()> onLogin);
    /// Signs in first when needed.
    void ShowAchievements();
    void OnAchievement(const AchievementDef& achievement, double progress);
    void SaveSocialSignInShown(bool shown);

private:
    std::unique_ptr<ISocialInterface> activeSocialManager;
    bool _socialSignInShown = false;
    SAVED(_socialSignInShown);
};

}  // namespace social
