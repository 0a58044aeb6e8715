#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "building/catalogue/RoomState.h"
#include "fight/cards/CardType.h"
#include "player/staff/StaffDojo.h"
#include "player/state/CardState.h"
#include "progression/requirements/Requirement.h"

namespace fight {
struct CompleteCardState;
}
namespace player {
struct RoomSaveState;
}  // namespace player

/// What the campaign's player thinks worth doing. These only read the game.
namespace support {

/// The requirements of the running chapter's missions that are on show and not yet met.
std::vector<progression::Requirement> OpenGoals();
bool IsWanted(progression::StatisticType type);

struct FightPlan {
    std::string mode = "SingleFight";
    std::string student;  ///< Empty while everybody rests.
    std::optional<fight::CardType> favoured;
    int energy = 0;
};
FightPlan PlanFight(player::StaffDojo dojo);
/// The student of the dojo with the highest level.
std::string BestStudentOf(player::StaffDojo dojo);
/// Empty when all of them work.
std::string IdleStudentOf(player::StaffDojo dojo);

struct CardSwap {
    player::CardState out;
    std::string in;
};
/// The swap for an owned move of the same type and cost that gains most damage; failing that, a harmless one.
CardSwap PlanCardSwap(const std::string& student);
/// Of the moves with enough copies, the cheapest in the student's deck, else the cheapest of all; or null.
std::shared_ptr<fight::CompleteCardState> CardToLevelUp(const std::string& student);

/// Of the rooms on display that are in one of these states, the one of the lowest level; or null.
std::shared_ptr<player::RoomSaveState> FindRoom(std::initializer_list<building::RoomState> states);

}  // namespace support
