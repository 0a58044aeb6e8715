/*
 * Derives a card's cost, effect, duration and colour from its id, level and class. The first three
 * go through LevelRowOf and look the card up on each call, while the colour needs only the class.
 */
#include "player/state/CardState.h"

#include <algorithm>
#include <stdexcept>

#include "fight/cards/CardData.h"
#include "fight/cards/FightingUIFeedback.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

/// A level that the catalogue no longer has counts as the nearest one it has.
const fight::CardUpgradeData& LevelRowOf(const CardState& card) {
    const auto& rows = card.CardData().CardUpgradeData;
    // With 5 rows, level 7 reads row 4 and level -1 reads row 0. A card without rows makes at()
    // throw.
    return rows.at(std::max(0, std::min(card.level, static_cast<int>(rows.size()) - 1)));
}

}  // namespace

const fight::CardData& CardState::CardData() const {
    const fight::CardData* card = fight::CardData::GetCardData(cardID);
    if (!card) throw std::out_of_range("The card catalogue has no card \"" + cardID + "\"");
    return *card;
}

int CardState::Cost() const {
    return LevelRowOf(*this).cost;
}

int CardState::EffectValue() const {
    return LevelRowOf(*this).effectValue;
}

int CardState::Duration() const {
    return LevelRowOf(*this).duration;
}

QColor CardState::GetCardColor() const {
    return shell::GameConfig::FightingUiFeedback().GetClassColor(cardClass);
}

}  // namespace player
