/*
 * Turns a statistic's record into a percentage for the social manager.
 */
#include "social/achievements/AchievementDef.h"

#include "social/sign_in/SocialManager.h"

namespace social {

// Relies on a CheckValue above 0, which AchievementsManager ensures. Multiplying by 100.0 first
// avoids whole-number division: 1 of 3 sends about 33.3.
void AchievementDef::Report() const {
    const int record = _requirement.GetStatRecord();
    if (record <= 0) return;
    spdlog::info("Report progress Achievement {}: {}/{}!!", _achievName, record, _requirement.CheckValue);
    SocialManager::Instance()->OnAchievement(*this, 100.0 * record / _requirement.CheckValue);
}

}  // namespace social
