#pragma once

#include "engine/core/Component.h"
#include "fight/cards/CardEffect.h"

namespace fight {

class BuffIndicator;

/// A fighter's row of buff icons. An effect for which the row has no icon is ignored.
class PlayerBuffIndicatorsHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void TurnOffAllIndicator();
    /// Shows the icon, adds the value to its number and keeps the larger count of turns.
    void ToggleIndicator(CardEffect cardEffect, int effectValue, int turnsRemaining);
    void OnApplyIndicator(CardEffect cardEffect, bool hideOnApply);

private:
    BuffIndicator* IndicatorOf(CardEffect cardEffect);
};

}  // namespace fight
