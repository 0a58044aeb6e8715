#pragma once

#include <string>
#include <vector>

#include "fight/cards/CardClass.h"
#include "fight/cards/CardEffect.h"
#include "fight/cards/CardType.h"
#include "player/staff/StaffDojo.h"

namespace fight {

/// One level of a card.
struct CardUpgradeData {
    int duplicatesToReachThisLevel = 0;
    int SCtoReachThisLevel = 0;
    int effectValue = 0;  ///< The damage of a move, the amount of a wild card's effect.
    int cost = 0;
    int duration = 0;  ///< The rounds that a lasting effect stays.
};
BOOST_DESCRIBE_STRUCT(CardUpgradeData, (),
                      (duplicatesToReachThisLevel, SCtoReachThisLevel, effectValue, cost, duration))

/// One entry of the card catalogue.
struct CardData {
    std::string cardID;
    CardEffect cardEffect = CardEffect::attack;
    CardType cardType = CardType::Punch;
    std::vector<fight::CardUpgradeData> CardUpgradeData;  ///< One row per level index.
    CardType InteractsWith = CardType::Wild;              ///< The move that a `duplicateDmg` card multiplies.
    player::StaffDojo OnlyInDojo = player::StaffDojo::None;
    std::string OverwriteAnimationID;  ///< Lets a card borrow another's movement.

    /// The game's catalogue entry of an id, or null.
    static const CardData* GetCardData(const std::string& cardID);
    /// One of the three move classes.
    static CardClass GetRandomCardClass();
    /// `wild` for a card of type Wild, else one of the three move classes.
    static CardClass GetRandomCardClass(const std::string& cardID);

    /// Decided by the effect, whatever the card's type.
    bool IsWildCard() const;
    CardType WinsAgainstType() const;
    CardType LoseAgainstType() const;
    int CardMaxLevel() const { return static_cast<int>(CardUpgradeData.size()); }

    /// The picture key of the move's icon, or of the effect's for a wild card.
    std::string TypeIconKey() const;
    /// The picture key of the move being performed.
    std::string FightMoveKey() const;
    /// The id of its segment on the 3D stage: unless overwritten, a move's own id and a wild card's effect.
    std::string AnimationID() const;
};
BOOST_DESCRIBE_STRUCT(CardData, (),
                      (cardID, cardEffect, cardType, CardUpgradeData, InteractsWith, OnlyInDojo, OverwriteAnimationID))

}  // namespace fight
