/*
 * Passes effects on to the icons among its children, which it searches anew on each call, so it
 * keeps no list of its own.
 */
#include "fight/hud/PlayerBuffIndicatorsHandler.h"

#include "fight/hud/BuffIndicator.h"

namespace fight {

// ToggleIndicator adds to what an icon already holds, so a rebuild of the row has to start here or
// values would count twice.
void PlayerBuffIndicatorsHandler::TurnOffAllIndicator() {
    for (BuffIndicator* indicator : engine::FindAllInChildren<BuffIndicator>(this)) indicator->TurnOff();
}

void PlayerBuffIndicatorsHandler::ToggleIndicator(CardEffect cardEffect, int effectValue, int turnsRemaining) {
    if (BuffIndicator* indicator = IndicatorOf(cardEffect)) indicator->Add(effectValue, turnsRemaining);
}

void PlayerBuffIndicatorsHandler::OnApplyIndicator(CardEffect cardEffect, bool hideOnApply) {
    if (BuffIndicator* indicator = IndicatorOf(cardEffect)) indicator->Pulse(hideOnApply);
}

BuffIndicator* PlayerBuffIndicatorsHandler::IndicatorOf(CardEffect cardEffect) {
    for (BuffIndicator* indicator : engine::FindAllInChildren<BuffIndicator>(this)) {
        if (indicator->effect.toStdString() == protocol::EnumName(cardEffect)) return indicator;
    }
    return nullptr;
}

}  // namespace fight
