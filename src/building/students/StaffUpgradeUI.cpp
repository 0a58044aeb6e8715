/*
 * Fills one level panel, for either the current level or the one after it.
 */
#include "building/students/StaffUpgradeUI.h"

#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"

namespace building {

void StaffUpgradeUI::Setup(const player::StaffState& staff, bool next) {
    // Both pairs shift together: at level 4, next compares upgrade 5 with 4, otherwise 4 with 3. A
    // next upgrade must exist, as it is dereferenced at once.
    const auto& upgrade = next ? *staff.SpecificNextUpgrade() : staff.SpecificCurrentUpgrade();
    const auto* previous = next ? &staff.SpecificCurrentUpgrade() : staff.SpecificPreviousUpgrade();
    _staffLevel = staff.NaturalLevel() + (next ? 1 : 0);
    _belt = staff.GetBeltColorUI(next ? 1 : 0);
    _extraHealth = upgrade.fighterExtraHealth;

    auto move = fight::CardType::Wild;
    _damageBonifier = staff.GetLatestDamageBonifier(upgrade, previous, move);
    _damageIcon = _damageBonifier == 0 ? QString() : QString::fromStdString(protocol::EnumName(move) + ".icon");

    const player::StaffData* student = staff.StaffData();
    // The order of tests matters: Init runs only with student data and above level 1, and its
    // result decides whether the card shows.
    _wildCard->SetActive(student && _staffLevel > 1 && _wildCard->Init(*student, _staffLevel));
    emit shown();
}

}  // namespace building
