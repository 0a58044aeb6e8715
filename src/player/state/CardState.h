#pragma once

#include <QColor>
#include <string>

#include "fight/cards/CardClass.h"
#include "protocol/json/Json.h"

namespace fight {
struct CardData;
}

namespace player {

/// One card in one colour class at one level. The derived values need the card to be in the catalogue.
struct CardState {
    std::string cardID;
    fight::CardClass cardClass = fight::CardClass::class1;
    int level = 0;  ///< Index into the card's per-level rows.

    CardState() = default;
    CardState(std::string id, fight::CardClass colourClass, int levelIndex)
        : cardID(std::move(id)), cardClass(colourClass), level(levelIndex) {}

    const fight::CardData& CardData() const;
    int Cost() const;
    int EffectValue() const;
    int Duration() const;
    QColor GetCardColor() const;

    bool operator==(const CardState&) const = default;
};
BOOST_DESCRIBE_STRUCT(CardState, (), (cardID, cardClass, level))

}  // namespace player
