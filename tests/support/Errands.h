#pragma once

#include <optional>

#include "fight/cards/CardType.h"
#include "player/state/CardState.h"
#include "support/Driver.h"

/// The things that a player does between two looks at the missions. Each starts and ends on the uncovered home screen
/// or building, goes by touch alone, and expects that the player can afford it.
namespace support {

/// Fights in the mode of that name.
void Fight(Driver& driver, const std::string& mode, const std::string& student,
           std::optional<fight::CardType> favoured = {});
/// Claims every mission that is ready.
void ClaimMissions(Driver& driver);
void BuyInTheStore(Driver& driver, const std::string& tab, const std::string& itemID);

void LevelUpStudent(Driver& driver, const std::string& student);
/// Move cards only.
void LevelUpCard(Driver& driver, const std::string& student, const player::CardState& card);
/// Puts the move `in` in place of `out`, in the same colour.
void SwapCard(Driver& driver, const std::string& student, const player::CardState& out, const std::string& in);

// In the building on display
void BuildRoom(Driver& driver, const std::string& room);
void StaffRoom(Driver& driver, const std::string& room, const std::string& student);
void CollectFromRoom(Driver& driver, const std::string& room, bool byMiniGame);
void StartRoomUpgrade(Driver& driver, const std::string& room);
void ClaimRoomUpgrade(Driver& driver, const std::string& room);
void BuyFloor(Driver& driver);

}  // namespace support
