/*
 * Reads the achievements, drops those without a usable goal and subscribes one trigger for each of
 * the rest, which reports progress when its event comes.
 */
#include "social/achievements/AchievementsManager.h"

#include "engine/assets/Assets.h"

namespace social {

void AchievementsManager::Awake() {
    _achievementsList = engine::Assets::Read<std::vector<AchievementDef>>("Achievements");
    // Has to happen before the triggers are made: a goal of 0 would be a divisor in Report, and
    // erasing later would move the elements the triggers refer to.
    std::erase_if(_achievementsList, [](const AchievementDef& achievement) {
        const bool hasGoal = achievement._requirement.CheckValue > 0;
        if (!hasGoal) spdlog::error("The achievement {} needs a CheckValue above 0", achievement.ID());
        return !hasGoal;
    });
    for (const AchievementDef& achievement : _achievementsList) {
        tools::GameTriggerBase& trigger = _triggers.emplace_back();
        trigger.TriggerID = "Achievement_" + achievement.ID();
        trigger.Event = achievement._eventAssociated;
        // Holds a reference into the list, not a copy, so the list must not grow, shrink or be
        // replaced from here on.
        trigger.OnTrigger = [&achievement](const tools::GeneralEventParams&) { achievement.Report(); };
        trigger.Parallel = true;
        trigger.Priority = std::numeric_limits<int>::max() - 1;  // Right after the statistics have counted the event.
        trigger.SubscribeTrigger();
    }
}

void AchievementsManager::UpdateAchievementsProgress() const {
    for (const AchievementDef& achievement : _achievementsList) achievement.Report();
}

}  // namespace social
