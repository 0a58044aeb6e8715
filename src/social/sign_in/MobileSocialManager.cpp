/*
 * Passes sign-in, achievement reports and the achievements screen on to the phone's games service.
 * The shared class holds the flow, and the Android class supplies the set-up, the achievement id
 * and what happens when the screen is wanted without a sign-in.
 */
#include "social/sign_in/MobileSocialManager.h"

#include "platform/social/GamesService.h"
#include "social/achievements/AchievementDef.h"
#include "social/sign_in/SocialManager.h"

namespace social {

using platform::GamesService;

void MobileSocialManager::Init() {
    // The first call runs OnInit and later ones do nothing, until a failed sign-in clears the
    // flag.
    if (!std::exchange(_firstLoading, true)) OnInit();
}

void MobileSocialManager::Authenticate(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Saved before the answer comes, so a refused or failed sign-in counts as shown too and
    // SocialManager::Login doesn't ask again.
    SocialManager::Instance()->SaveSocialSignInShown(true);
    // The manager owns this layer for the whole run.
    GamesService::Authenticate(SocialManager::Instance(), [=, this](bool success, const std::string& message) {
        if (success) {
            spdlog::info("Mobile Social: Login Success, {}", message);
            if (onSuccess) onSuccess();
            return;
        }
        spdlog::error("Mobile Social: Login Failure, {}", message);
        // Lets the next Init run OnInit once more.
        _firstLoading = false;
        if (onFail) onFail();
    });
}

bool MobileSocialManager::IsAuthenticated() const {
    return GamesService::IsAuthenticated();
}

void MobileSocialManager::OnAchievementDone(const AchievementDef& achievement, double progress) {
    const std::string id = GetAchievementID(achievement);
    spdlog::info("Trying to report Mobile achivement: {}", id);
    // Playing on without signing in is no fault: all progress is sent at the next sign-in.
    const auto failureLevel = IsAuthenticated() ? spdlog::level::err : spdlog::level::info;
    // The level is captured before sending, so signing in meanwhile doesn't change it. A failed
    // report sent while signed out is logged as info, one sent while signed in as an error.
    GamesService::ReportProgress(id, progress, [id, failureLevel](bool success) {
        spdlog::log(success ? spdlog::level::info : failureLevel, "Report achievement: {} {}!", id,
                    success ? "Success" : "Failure");
    });
}

void MobileSocialManager::ShowAchievementsPopUp() {
    IsAuthenticated() ? GamesService::ShowAchievements() : OnShowAchievementsFail();
}

void AndroidSocialManager::OnInit() {
    spdlog::info("Trying to set up MobileSocialManager");
}

std::string AndroidSocialManager::GetAchievementID(const AchievementDef& achievement) const {
    return achievement.ID();
}

// Tries to sign in and opens the screen on success. With no failure action, a refusal is only
// logged.
void AndroidSocialManager::OnShowAchievementsFail() {
    Authenticate(GamesService::ShowAchievements, {});
}

}  // namespace social
