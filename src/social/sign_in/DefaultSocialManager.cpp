/*
 * Stands in for a games service by reporting success at once, so callers that wait for a sign-in
 * go on.
 */
#include "social/sign_in/DefaultSocialManager.h"

#include "platform/social/GamesService.h"
#include "social/achievements/AchievementDef.h"

namespace social {

void DefaultSocialManager::Init() {
    spdlog::info("DefaultSocialManager: init.");
    Authenticate({}, {});
}

// Calls `onSuccess` before it returns and leaves the second action unnamed, as this sign-in can't
// fail.
void DefaultSocialManager::Authenticate(std::function<void()> onSuccess, std::function<void()>) {
    spdlog::info("DefaultSocialManager: authenticate.");
    if (onSuccess) onSuccess();
}

// Writes the progress to the log and sends it nowhere.
void DefaultSocialManager::OnAchievementDone(const AchievementDef& achievement, double progress) {
    spdlog::info("<color=green>Report achivement: {} -> progress: {}</color>", achievement.ID(), progress);
}

void DefaultSocialManager::ShowAchievementsPopUp() {
    spdlog::info("DefaultSocialManager: show achievements pop up");
    platform::GamesService::ShowAchievements();
}

}  // namespace social
