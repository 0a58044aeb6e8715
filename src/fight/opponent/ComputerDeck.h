#pragma once

#include <set>
#include <string>
#include <vector>

#include "fight/cards/CardConfig.h"
#include "fight/config/FightingConfig.h"
#include "player/staff/StaffData.h"

namespace fight {

/// Turns a student's deck into one for the computer: cards that the student may not use are replaced, and some
/// others are too, so that the player does not fight a copy of their own deck.
struct ComputerDeck {
    const FightingConfig& config;
    const CardConfig& catalogue;
    const player::StaffData& student;
    int naturalLevel = 1;
    std::set<std::string> withheldCards;  ///< Never given as a replacement.

    std::vector<player::CardState> From(std::vector<player::CardState> deck) const;

private:
    void VaryWildCards(std::vector<player::CardState>& deck) const;
    void VaryMoveCards(std::vector<player::CardState>& deck) const;
    std::vector<std::string> ValidWildCards(const std::vector<player::CardState>& deck) const;
    bool SuitsDojo(const CardData& card) const;
    void Replace(player::CardState& card, const std::vector<std::string>& candidates) const;
};

}  // namespace fight
