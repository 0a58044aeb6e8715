/*
 * Decides whether a card fits a student, by skill tree for wild cards and by dojo for moves.
 */
#include "progression/deck/CardFit.h"

#include <algorithm>

#include "fight/cards/CompleteCardState.h"
#include "player/staff/StaffData.h"

namespace progression {

bool CardFitsStudent(const fight::CompleteCardState& card, const player::StaffData& student) {
    // A wild card's dojo plays no part here; one skill with a matching sinergyCardID is enough.
    if (card.cardClass == fight::CardClass::wild) {
        return std::ranges::count(student.skillTree, card.cardID, &player::StudentSkillData::sinergyCardID) > 0;
    }
    return card.Dojo() == player::StaffDojo::None || card.Dojo() == student.staffDojo;
}

}  // namespace progression
