/*
 * Joins catalogue records with the player's progress, which is fetched from VZProfile on each call
 * and never kept here. Ownership, skill unlocks and sort order therefore follow the profile as it
 * stands.
 */
#include "player/staff/StaffData.h"

#include <algorithm>

#include "fight/cards/CardData.h"
#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"

namespace player {

const fight::CardData* StudentSkillData::Card() const {
    return fight::CardData::GetCardData(sinergyCardID);
}

CardState StudentSkillData::cardState() const {
    const auto owned = VZProfile::FindOwnedCard(sinergyCardID, fight::CardClass::wild);
    return {sinergyCardID, fight::CardClass::wild, owned ? owned->level : 0};
}

int StudentSkillData::CompareTo(const StudentSkillData& other) const {
    // Subtracting two comparisons gives just the sign, without overflow: levels 3 and 5 give 0 - 1
    // = -1.
    return (LvlToUnlock > other.LvlToUnlock) - (LvlToUnlock < other.LvlToUnlock);
}

bool StudentSkillData::IsUnlocked(const StaffData& student) const {
    const auto state = student.StaffState();
    return state && state->NaturalLevel() >= LvlToUnlock;
}

std::shared_ptr<StaffState> StaffData::StaffState() const {
    return VZProfile::FindOwnedStaff(id);
}

int StaffData::CompareTo(const StaffData& other) const {
    const auto own = StaffState();
    const auto others = other.StaffState();
    if (own && others) return own->CompareTo(*others);
    // Owned against not owned gives 0 - 1 = -1, which sorts the owned one first; two students not
    // owned tie at 0.
    return (others != nullptr) - (own != nullptr);
}

int StaffData::GetSkillLevel(int index) const {
    // Throws for an index outside the tree, before the iterator arithmetic below relies on it.
    // With effects A, B, A, index 2 gives 2.
    const auto effect = skillTree.at(index).cardState().CardData().cardEffect;
    return static_cast<int>(std::count_if(skillTree.begin(), skillTree.begin() + index + 1, [&](const auto& skill) {
        return skill.Card() && skill.Card()->cardEffect == effect;
    }));
}

}  // namespace player
