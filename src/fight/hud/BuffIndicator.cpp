/*
 * Keeps the running total behind one buff icon: Add sums states into it, Pulse animates it and
 * TurnOff clears it.
 */
#include "fight/hud/BuffIndicator.h"

#include <algorithm>

#include "tools/text/DialogueManager.h"

namespace fight {
namespace {

constexpr float c_punchScaleFactor = 0.5f;
constexpr float c_punchScaleTime = 0.35f;
constexpr int c_mostTurnsShown = 99;

}  // namespace

// Values add up but turns do not: +2 for 3 turns and then -1 for 1 turn show +1 for 3 turns.
void BuffIndicator::Add(int effectValue, int turnsRemaining) {
    _currentValue += effectValue;
    _turnsRemaining = std::max(_turnsRemaining, turnsRemaining);
    SetActive(true);
    emit changed();
}

void BuffIndicator::TurnOff() {
    _currentValue = _turnsRemaining = 0;
    SetActive(false);
}

void BuffIndicator::Pulse(bool hideAfterwards) {
    if (_currentTween.IsActive()) return;
    _currentTween = engine::PunchScale(this, c_punchScaleFactor, c_punchScaleTime, 0, 0);
    if (hideAfterwards) _currentTween.OnComplete([this] { TurnOff(); });
}

QString BuffIndicator::Description() const {
    return QString::fromStdString(
        tools::Text("WildCard." + effect.toStdString() + ".Desc", 0, _currentValue, _turnsRemaining));
}

// A negative number brings its own minus sign, and zero gets no sign.
QString BuffIndicator::ValueText() const {
    return (_currentValue > 0 ? "+" : "") + QString::number(_currentValue);
}

// A count of 99 is shown as it is, while 100 already becomes 0.
int BuffIndicator::TurnsShown() const {
    return _turnsRemaining > c_mostTurnsShown ? 0 : _turnsRemaining;
}

}  // namespace fight
