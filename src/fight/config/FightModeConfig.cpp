/*
 * Answers what is asked of a fight mode: whether its event is running, which owned students may
 * enter, how many cards are needed, and how its statistic is read and changed. The answers are
 * worked out at each call from the configuration, the clock and the player's profiles; nothing is
 * cached here. RequestStat and UpdateStat reach the profile only in modes that earn medals,
 * whereas Stat reads without that check.
 */
#include "fight/config/FightModeConfig.h"

#include <algorithm>

#include "fight/config/FightingModes.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace fight {
namespace {

using player::StaffDojo;
using player::VZProfile;

/// Dojos are bit sets here: `Both` contains either dojo, and every filter contains `None`.
bool FilterContains(StaffDojo filter, StaffDojo dojo) {
    // None is replaced before the test, so it never acts as an empty set. Masking Both with one
    // dojo gives that dojo back and passes; masking one dojo with the other gives 0 and fails.
    const StaffDojo effective = filter == StaffDojo::None ? VZProfile::Instance()->CurrentDojo() : filter;
    return (static_cast<int>(effective) & static_cast<int>(dojo)) == static_cast<int>(dojo);
}

bool PassesDojoTest(StaffDojo filter, const player::StaffState& student) {
    return student.StaffData() && FilterContains(filter, student.StaffData()->staffDojo);
}

bool IsNowBetween(protocol::DateTime start, protocol::DateTime end) {
    const protocol::DateTime now = tools::Now();
    return start <= now && now <= end;
}

}  // namespace

bool FightModeConfig::EventConfig::IsEventActive() const {
    return IsNowBetween(initialActiveTime, claimingActiveTime);
}

bool FightModeConfig::EventConfig::IsEventPlayable() const {
    return IsNowBetween(initialActiveTime, endingActiveTime);
}

// Claiming opens at the very instant at which play closes, and both bounds are inclusive, so at
// that moment an unclaimed event is playable and claimable at once.
bool FightModeConfig::EventConfig::IsEventClaimable() const {
    return IsNowBetween(endingActiveTime, claimingActiveTime) && !VZProfile::Instance()->IsEventClaimed(eventID);
}

// The thresholds descend, so the first one reached is the best. With {100, 50, 10}, a stat of 60
// gives tier 1 and a stat of 5 gives 3, which is no valid index into the rewards.
int FightModeConfig::EventConfig::GetTier(int stat) const {
    const auto reached = std::ranges::find_if(medalsNeededPerTier, [stat](int needed) { return stat >= needed; });
    return static_cast<int>(reached - medalsNeededPerTier.begin());
}

std::vector<std::shared_ptr<player::StaffState>> FightModeConfig::StaffFilter::FilterStafff() const {
    std::vector<std::shared_ptr<player::StaffState>> admitted;
    for (const auto& [id, student] : VZProfile::OwnedStaff()) {
        const int level = student->NaturalLevel();
        if (PassesDojoTest(dojoFilter, *student) && minStaffLevel <= level && level <= maxStaffLevel) {
            admitted.push_back(student);
        }
    }
    return admitted;
}

// The player's current dojo must pass the filter as well as one owned student; levels play no part
// here.
bool FightModeConfig::StaffFilter::HasStaffWithDojoFilter() const {
    return FilterContains(dojoFilter, VZProfile::Instance()->CurrentDojo()) &&
           std::ranges::any_of(VZProfile::OwnedStaff(),
                               [this](const auto& owned) { return PassesDojoTest(dojoFilter, *owned.second); });
}

bool FightModeConfig::StaffFilter::HasStaffInLevelRange() const {
    return !FilterStafff().empty();
}

FightModeConfig FightModeConfig::ForFriendFight() {
    FightModeConfig mode;
    mode.fightMode = FightModeType::FriendFight;
    mode.searchTimeout = -1;
    mode.staffFilter.dojoFilter = StaffDojo::Both;
    return mode;
}

bool FightModeConfig::HasBeenShowBefore(const std::string& triggerID) {
    const auto& counters = player::PlayerProfile::Instance()->TriggersCounter();
    const auto counter = counters.find(triggerID);
    return counter != counters.end() && counter->second > 0;
}

bool FightModeConfig::HasShownOnlyAfterTrigger() const {
    return UnlockOnlyAfterTrigger.empty() || HasBeenShowBefore(UnlockOnlyAfterTrigger);
}

int FightModeConfig::Stat() const {
    return VZProfile::Instance()->GetStat(LeaderboardStat);
}

// The league is picked by the player's medals, not by the statistic that LeaderboardStat names.
int FightModeConfig::CardsRequired() const {
    if (cardsNeeded > 0) return cardsNeeded;
    return shell::GameConfig::FightingModes().FindLeague(VZProfile::Instance()->Medals()).cardsRequired;
}

std::string FightModeConfig::CardRequirementText() const {
    return tools::Text("FightMode.Requierement.Cards", CardsRequired());
}

void FightModeConfig::RequestStat(player::Action onDone, player::ErrorAction onError) const {
    // With no statistic to fetch, onDone still runs, and at once, so a caller that waits for it
    // can go on in either kind of mode.
    if (!EarnMedals()) return player::RunIfSet(onDone);
    VZProfile::Instance()->RequestStat(LeaderboardStat, std::move(onDone), std::move(onError));
}

void FightModeConfig::UpdateStat(int amount) const {
    if (!EarnMedals()) return;
    VZProfile::Instance()->UpdateStat(LeaderboardStat, amount);
    if (fightMode != FightModeType::Ranked) return;

    const FightingModes& modes = shell::GameConfig::FightingModes();
    // Stat() is read as the count after the change and Stat() - amount as the count before it.
    // With a border at 100, a gain of 10 that ends at 105 compares the leagues of 105 and 95 and
    // raises the event.
    const int league = modes.FindLeagueIndex(Stat());
    // Falling into a lower league counts as reaching it.
    if (league != modes.FindLeagueIndex(Stat() - amount)) {
        tools::CallEvent(tools::GameEvents::OnLeagueReached, tools::GeneralEventParams().With("Amount", league));
    }
}

}  // namespace fight
