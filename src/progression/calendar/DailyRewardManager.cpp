/*
 * Decides when the login calendar and the season pass open, and grants their days. The profile
 * holds what has been received, while the running season and cycle come from the game config. For
 * the season, the manager also keeps today's index and a completed flag, which ReadSeasonPosition
 * must fill before season states are asked for. Each granting path reveals the rewards first and
 * records the receipt in the profile after that.
 */
#include "progression/calendar/DailyRewardManager.h"

#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "progression/season_pass/SeasonPassSceneModel.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/MonetizationEvents.h"
#include "store/notifications/GameNotifications.h"
#include "tools/scenes/SceneFlowHandler.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace progression {

namespace {

constexpr int kReminderDays = 3;
constexpr tools::TransitionOptions kCalendarOpening{.useTransitionOverlay = true, .queueOnWorking = true};

bool AreCalendarsUnlocked() {
    return !MissionsManager::Instance()->IsInFirstChapter() && shell::GameConfig::GodBoxConfig().HasSeenLastFTUE();
}

const SeasonPassRewardData* RunningSeason() {
    return shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent();
}

store::PushNotificationEntry& Reminder(store::PushNotificationIdentifier identifier) {
    return *store::GameNotifications::Instance()->Entry(identifier);
}

/// The cycle whose next day can be claimed today, or null.
const DailyRewardData* DueCycle() {
    // Must come before the profile's day is read: this call may move the profile on to another
    // cycle, and an index read earlier would belong to the old one.
    const DailyRewardData* cycle = shell::GameConfig::DailyRewards().TryGetCurrentDailyEvent();
    const player::VZProfile& profile = *player::VZProfile::Instance();
    // The day count bounds the index that ClaimDailyReward uses: in a cycle of 7 days, index 6 is
    // the last that can be due, and a cycle without days is never due.
    const bool due =
        cycle && profile.CurrentDailyReward() < cycle->DayCount() && profile.HasPassedOneDaySinceLastReward(false);
    return due ? cycle : nullptr;
}

}  // namespace

void DailyRewardManager::TryToDisplayDailyRewards() {
    if (AreCalendarsUnlocked() && DueCycle()) {
        tools::OpenPopup(tools::SceneIdentifier::DailyRewardScreen, {}, kCalendarOpening);
    }
}

void DailyRewardManager::ClaimDailyReward() {
    // The due check is made again at the claim itself, so a call when no day is due grants
    // nothing, whatever the screen showed.
    const DailyRewardData* cycle = DueCycle();
    if (!cycle) return;

    player::VZProfile& profile = *player::VZProfile::Instance();
    RewardsBundle day = cycle->rewardsPerDay[profile.CurrentDailyReward()];
    day.ProcessAndDisplayRewardBundle(true);
    profile.OnReceiveDailyReward();
    // The index is read anew after the receipt. In a cycle of 7 days the event is sent once it
    // stands at 7, which is past the last entry.
    if (profile.CurrentDailyReward() == cycle->DayCount()) store::MonetizationEvents::DailyRewardCycleEndedEvent();

    // Daily reminders are set only while no season pass reminder is waiting. ClaimSeasonPassReward
    // does the reverse and cancels the daily ones, so the player is not reminded of both.
    if (!Reminder(store::PushNotificationIdentifier::SeasonPassRefresh).IsAnyScheduled()) {
        Reminder(store::PushNotificationIdentifier::DailyRefresh).PushMany(kReminderDays, 1);
    }
}

bool DailyRewardManager::TryToDisplaySeasonPass(bool forceDisplay) {
    player::VZProfile& profile = *player::VZProfile::Instance();
    const bool offered = AreCalendarsUnlocked() && shell::GameConfig::SeasonPass().VIP_enabled && RunningSeason();
    // Forcing skips the date check but not the offer check. A forced call that fails opens nothing
    // at all, while an unforced one falls back on the login calendar.
    if (!offered || !(forceDisplay || profile.HasPassedOneDaySinceLastReward(true))) {
        if (!forceDisplay) TryToDisplayDailyRewards();
        return false;
    }
    // A forced opening is not recorded, so it does not use up the automatic opening of that date.
    if (!forceDisplay) profile.OnSeasonPassOpened();

    SeasonPassSceneModel model;
    model.forcedDisplay = forceDisplay;
    tools::OpenPopup(tools::SceneIdentifier::SeasonPassScreen, model, kCalendarOpening);
    return true;
}

void DailyRewardManager::ClaimSeasonPassReward(int dayIndex) {
    const SeasonPassRewardData* season = RunningSeason();
    player::VZProfile& profile = *player::VZProfile::Instance();
    // The season may have changed under an open screen, which takes the pass with it.
    if (!season || !profile.LastSeasonPassBought() || profile.SeasonPassReceived(dayIndex)) return;

    // at() throws for an index outside the season, before anything is granted or marked as
    // received.
    RewardsBundle day = season->rewardsPerDay.at(dayIndex);
    day.ProcessAndDisplayRewardBundle(true);
    profile.OnReceiveSeasonPass(dayIndex);
    store::MonetizationEvents::RewardSeasonPassItem(dayIndex);

    Reminder(store::PushNotificationIdentifier::SeasonPassRefresh).PushMany(kReminderDays, 1);
    Reminder(store::PushNotificationIdentifier::DailyRefresh).CancelAllNotifications();
}

// Subscribing here rather than on the season pass screen lets a purchase made elsewhere bring its
// days too.
void DailyRewardManager::Awake() {
    player::VZProfile::Instance()->OnSeasonPassBought.Subscribe(this, &DailyRewardManager::GrantDaysGoneBy);
}

void DailyRewardManager::GrantDaysGoneBy() {
    const SeasonPassRewardData* season = RunningSeason();
    if (!season) return;
    // An open screen holds the day that it shows; without one, today is read now.
    if (!tools::SceneFlowHandler::GetLastSceneOfType<SeasonPassSceneController>()) ReadSeasonPosition();
    // SeasonPassLost leaves out the day it is given, so adding 1 takes today in: with _daysPassed
    // at 4, days 0 to 4 are looked at.
    GrantSeasonDays(season->SeasonPassLost(_daysPassed + 1), tools::Text("SeasonPass.Reward"));
}

void DailyRewardManager::GrantSeasonDays(const std::vector<LostDay>& days, const std::string& titleOverride) {
    const SeasonPassRewardData* season = RunningSeason();
    if (!season || days.empty()) return;

    MergeRewards(days).ProcessAndDisplayRewardBundle(true, {}, -1, titleOverride);
    // Each day is marked on its own although the reveal was merged, so ClaimSeasonPassReward will
    // refuse every one of them later.
    for (const LostDay& day : days) player::VZProfile::Instance()->OnReceiveSeasonPass(day.index);
    // The flag is otherwise worked out only in ReadSeasonPosition, so it is brought up to date
    // here for a screen that is already open.
    if (_daysPassed >= season->LastIndex()) _seasonCompleted = true;
}

bool DailyRewardManager::SeasonPassFinalReward(int dayIndex) const {
    const SeasonPassRewardData* season = RunningSeason();
    return season && dayIndex == season->LastIndex();
}

DailyRewardItemState DailyRewardManager::GetDailyRewardState(int dayIndex, bool seasonPass) const {
    const player::VZProfile& profile = *player::VZProfile::Instance();
    if (seasonPass) {
        const SeasonPassRewardData* season = RunningSeason();
        // Uses the stored _daysPassed and not the clock, so all days of an open screen are judged
        // against the same today.
        return season ? season->StateOfDay(dayIndex, _daysPassed, profile.SeasonPassReceived(dayIndex))
                      : DailyRewardItemState::Pending;
    }
    // With the profile's index at 2, days 0 and 1 are Claimed, day 2 is Current and later ones are
    // Pending. Current does not mean that the date allows a claim yet; DueCycle decides that.
    if (dayIndex < profile.CurrentDailyReward()) return DailyRewardItemState::Claimed;
    return dayIndex == profile.CurrentDailyReward() ? DailyRewardItemState::Current : DailyRewardItemState::Pending;
}

void DailyRewardManager::ReadSeasonPosition() {
    const SeasonPassRewardData* season = RunningSeason();
    // Without a running season both fields keep their earlier values.
    if (!season) return;
    _daysPassed = season->DaysPassedAt(tools::Now());
    _seasonCompleted = season->SeasonPassLost(season->LastIndex()).empty();
}

}  // namespace progression
