/*
 * Carries a student from earned experience to a paid level. IncrementXP adds to a running total,
 * CanUpgrade compares it with the next row of the shared table, and LevelUp takes the payment
 * before it changes the student. The shared table sets price and threshold, while each student's
 * own table sets the bonuses. `level` indexes both, and reads outside a table are clamped to its
 * ends.
 */
#include <algorithm>

#include "fight/animation/BeltColors.h"
#include "fight/config/FightingModes.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"

namespace player {
namespace {

/// The tutorial promises the starter student's first level after exactly this many fights.
constexpr int kTutorialFightsToLevelUp = 2;

/// A level beyond the table, as another player may claim, counts as the nearest one in it.
template <class Row>
const Row& RowOfLevel(const std::vector<Row>& table, int level) {
    // With 5 rows, level 7 reads row 4 and level -1 reads row 0. An empty table gives index 0, for
    // which at() throws.
    return table.at(std::max(0, std::min(level, static_cast<int>(table.size()) - 1)));
}

}  // namespace

const StaffUpgradeData& StaffState::CurrentUpgrade() const {
    return RowOfLevel(shell::GameConfig::StaffConfig().StaffUpgradeData, level);
}

std::optional<StaffUpgradeData> StaffState::NextUpgrade() const {
    if (IsInMaxLevel()) return std::nullopt;
    // A copy, because the tutorial rule below changes xp and the table row serves all students.
    StaffUpgradeData next = RowOfLevel(shell::GameConfig::StaffConfig().StaffUpgradeData, level + 1);
    if (id == StaffConfiguration::c_starterStudent && level == 0 &&
        !shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) {
        // With a winMatchXP of 50 the threshold becomes 100, whatever the table says; the cost
        // stays the table's. It is worked out on each call, so it follows the player's current
        // league.
        const auto& league = shell::GameConfig::FightingModes().FindLeague(VZProfile::Instance()->Medals());
        next.xp = kTutorialFightsToLevelUp * league.winMatchXP;
    }
    return next;
}

const SpecificStaffUpgradeData& StaffState::SpecificCurrentUpgrade() const {
    return RowOfLevel(RequiredStaffData().specificStaffUpgradeData, level);
}

const SpecificStaffUpgradeData* StaffState::SpecificNextUpgrade() const {
    const auto& table = RequiredStaffData().specificStaffUpgradeData;
    // The signed size keeps an empty table at -1, which yields null; an unsigned size would wrap
    // around. The limit is this student's own table, not StaffMaxLevel().
    return level >= std::ssize(table) - 1 ? nullptr : &RowOfLevel(table, level + 1);
}

const SpecificStaffUpgradeData* StaffState::SpecificPreviousUpgrade() const {
    return level <= 0 ? nullptr : &RowOfLevel(RequiredStaffData().specificStaffUpgradeData, level - 1);
}

bool StaffState::IsInMaxLevel() const {
    return level >= shell::GameConfig::StaffConfig().StaffMaxLevel() - 1;
}

bool StaffState::CanUpgrade() const {
    const auto next = NextUpgrade();
    // Both sides are totals since the first level. With thresholds 100 and 250, a student at 120
    // can take the first step and then lacks 130 for the second.
    return next && XP >= next->xp;
}

void StaffState::IncrementXP(int amount) {
    // At the last level experience is dropped, and no save is requested.
    if (IsInMaxLevel()) return;
    XP += amount;
    VZProfile::Instance()->PartialSave("_ownedStaff");
}

bool StaffState::LevelUp() {
    if (!CanUpgrade()) return false;
    // The cost must be read before `level` rises, or it would be that of the level after.
    // CanUpgrade has just shown that NextUpgrade() has a value.
    if (!PlayerProfile::Instance()->ModifySoftCurrency(-NextUpgrade()->cost, true, store::ESoftSources::eNone,
                                                       store::ESoftProductPurchasable::eStudentUpgrade)) {
        return false;
    }

    ++level;
    VZProfile& progress = *VZProfile::Instance();
    // NaturalLevel() is already the new level: going from index 2 to 3 passes 4, on the same scale
    // as LvlToUnlock.
    progress.AddSkillCards(RequiredStaffData(), NaturalLevel(), true);
    fight::CardType increased = fight::CardType::Wild;
    // Only the type is wanted here, so the returned bonus is ignored. The previous row is that of
    // the level just left.
    GetLatestDamageBonifier(SpecificCurrentUpgrade(), SpecificPreviousUpgrade(), increased);
    lastIncreasedDamageBonifier = increased;

    // The event carries the level's index, not the level that players see.
    tools::CallEvent(tools::GameEvents::OnStaffLevelUp, tools::StaffEventParams(id).With("Amount", level));
    progress.PartialSave("_ownedStaff");
    OnStaffUpdate.Raise(*this);
    return true;
}

int StaffState::GetDamageBonifier(fight::CardType type) const {
    return SpecificCurrentUpgrade().ExtraDamageOf(type);
}

int StaffState::GetLatestDamageBonifier(const SpecificStaffUpgradeData& current,
                                        const SpecificStaffUpgradeData* previous, fight::CardType& type) const {
    if (!previous) {
        type = fight::CardType::Wild;
        return 0;
    }
    for (const auto move : {fight::CardType::Punch, fight::CardType::Kick, fight::CardType::Grapple}) {
        // The first difference in this order wins, even if several bonuses changed. The result is
        // the whole new bonus, not the growth: kick going from 5 to 8 gives 8.
        if (current.ExtraDamageOf(move) != previous->ExtraDamageOf(move)) {
            type = move;
            return current.ExtraDamageOf(move);
        }
    }
    type = lastIncreasedDamageBonifier;
    // With no change, as when only health grew, the last known type is reused. The value then
    // comes from this student's present level, not from `current`.
    return GetDamageBonifier(type);
}

const fight::BeltColor& StaffState::GetBeltColor(int nextLevel) const {
    // At the last belt, asking for the next one returns the same belt, since the row is clamped.
    return RowOfLevel(shell::GameConfig::BeltColors().fightersBeltColorsPerLevel, level + nextLevel);
}

QColor StaffState::GetBeltColorUI(int nextLevel) const {
    return QColor(RowOfLevel(shell::GameConfig::BeltColors().beltColorsPerLevel, level + nextLevel).c_str());
}

}  // namespace player
