/*
 * Maps move types to damage columns; GetExtraDamage reads through ExtraDamageOf, so the mapping is
 * kept in one place.
 */
#include "player/staff/StaffUpgradeData.h"

namespace player {

int SpecificStaffUpgradeData::ExtraDamageOf(fight::CardType type) const {
    switch (type) {
        case fight::CardType::Punch: return punchExtraDamage;
        case fight::CardType::Kick: return kickExtraDamage;
        case fight::CardType::Grapple: return grappleExtraDamage;
        default: return 0;
    }
}

int SpecificStaffUpgradeData::GetExtraDamage(fight::CardType& type) const {
    for (const auto move : {fight::CardType::Punch, fight::CardType::Kick, fight::CardType::Grapple}) {
        // Order decides, not size: punch 0, kick 4 and grapple 6 give `Kick` and 4. Negative
        // bonuses are passed over.
        if (ExtraDamageOf(move) > 0) {
            type = move;
            return ExtraDamageOf(move);
        }
    }
    type = fight::CardType::Wild;
    return 0;
}

}  // namespace player
