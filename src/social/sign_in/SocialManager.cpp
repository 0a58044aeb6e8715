/*
 * Chooses the games service layer and decides when the player is asked to sign in. Init must run
 * before Login or ShowAchievements, which use the layer without a null check. Whichever way a
 * sign-in is confirmed here, achievement progress is sent first and the caller's action runs after
 * it.
 */
#include "social/sign_in/SocialManager.h"

#include "social/achievements/AchievementsManager.h"
#include "social/sign_in/MobileSocialManager.h"

namespace social {
namespace {

// `then` must not be empty, since it is called without a check.
std::function<void()> AfterGrantingOldAchievements(std::function<void()> then) {
    return [then = std::move(then)] {
        spdlog::info("Trying to grant old mission achievements");
        AchievementsManager::Instance()->UpdateAchievementsProgress();
        then();
    };
}

}  // namespace

void SocialManager::Init() {
    // A second Init keeps the layer and only calls its Init again.
    if (!activeSocialManager) activeSocialManager = std::make_unique<AndroidSocialManager>();
    spdlog::info("Initializing target activeSocialManager");
    activeSocialManager->Init();
}

void SocialManager::Login(std::function<void()> onLogin) {
    spdlog::info("SocialManager: trying to login with shown = {}", _socialSignInShown ? "True" : "False");
    if (activeSocialManager->IsAuthenticated()) {
        AfterGrantingOldAchievements(onLogin)();
    } else if (!_socialSignInShown) {
        // The failure action is the bare `onLogin`, so the game goes on but no progress is sent.
        activeSocialManager->Authenticate(AfterGrantingOldAchievements(onLogin), onLogin);
    } else {
        onLogin();
    }
}

// Ignores whether sign-in was shown before, because here the player has asked for it. If it fails,
// nothing opens.
void SocialManager::ShowAchievements() {
    const auto show = [this] { activeSocialManager->ShowAchievementsPopUp(); };
    activeSocialManager->IsAuthenticated() ? show()
                                           : activeSocialManager->Authenticate(AfterGrantingOldAchievements(show), {});
}

void SocialManager::OnAchievement(const AchievementDef& achievement, double progress) {
    if (activeSocialManager) {
        activeSocialManager->OnAchievementDone(achievement, progress);
    } else {
        // An achievement that comes before Init is logged and dropped here.
        spdlog::error("Unable to trigger achievement done. activeSocialManager is null");
    }
}

void SocialManager::SaveSocialSignInShown(bool shown) {
    _socialSignInShown = shown;
    PartialSave();
}

}  // namespace social
