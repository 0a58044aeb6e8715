#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/cards/CardType.h"
#include "player/staff/StaffDojo.h"
#include "player/staff/StaffUpgradeData.h"
#include "player/state/CardState.h"
#include "player/state/DeckCardState.h"
#include "protocol/json/Json.h"

namespace player {

struct StaffData;
struct StaffState;

NAMED_ENUM(StaffRarity, Common = 0, Rare = 1, Legendary = 2)

NAMED_ENUM(StaffBodyType, Medium = 0, Small = 1, Large = 2, Medium_L = 3)

NAMED_ENUM(StaffGender, Woman = 0, Man = 1, Kid = 2, None = 3, AdultMan = 4)

/// A wild card that a student unlocks at a level.
struct StudentSkillData {
    std::string sinergyCardID;
    int LvlToUnlock = 0;  ///< A natural level, counted from 1.

    /// Null when the card catalogue lacks the card.
    const fight::CardData* Card() const;
    /// The card at the player's level of it, or at its first level when it is not owned.
    CardState cardState() const;
    int CompareTo(const StudentSkillData& other) const;
    bool IsUnlocked(const StaffData& student) const;
};
BOOST_DESCRIBE_STRUCT(StudentSkillData, (), (sinergyCardID, LvlToUnlock))

/// A student's catalogue record. What the player has made of the student is its StaffState.
struct StaffData {
    std::string id;
    std::string localizationId;
    StaffDojo staffDojo = StaffDojo::None;
    StaffRarity staffRarity = StaffRarity::Common;
    StaffBodyType staffBodyType = StaffBodyType::Medium;
    StaffGender staffGender = StaffGender::Woman;
    bool specialStaff = false;  ///< The computer picks a special student only when the player owns it.
    std::vector<std::string> skins;
    float trainingCardTime = 0;   ///< Seconds per cycle in a card generator.
    float trainingLevelTime = 0;  ///< Seconds per cycle in a training room.
    std::string cardID;           ///< The signature card.
    std::vector<fight::CardType> specialtyCombo;
    std::string specialityComboAnimationID;
    std::vector<StudentSkillData> skillTree;
    std::vector<DeckCardState> initialDeck;
    std::vector<SpecificStaffUpgradeData> specificStaffUpgradeData;

    /// Null when the player does not own the student.
    std::shared_ptr<player::StaffState> StaffState() const;
    /// Owned students come first, in the order of StaffState::CompareTo.
    int CompareTo(const StaffData& other) const;
    /// 1 for the first skill of an effect in the tree, 2 for the second, and so on.
    int GetSkillLevel(int index) const;
};
BOOST_DESCRIBE_STRUCT(StaffData, (),
                      (id, localizationId, staffDojo, staffRarity, staffBodyType, staffGender, specialStaff, skins,
                       trainingCardTime, trainingLevelTime, cardID, specialtyCombo, specialityComboAnimationID,
                       skillTree, initialDeck, specificStaffUpgradeData))

}  // namespace player
