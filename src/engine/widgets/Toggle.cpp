/*
 * Keeps toggles and their group in step: taps and setters meet in Change, which switches off the
 * group's active toggle first.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->data();
}

void ToggleGroup::SetAllTogglesOff() {
    // Walks a copy, since handlers may change the group's list meanwhile.
    for (const auto& toggle : std::vector(_toggles)) {
        if (toggle) toggle->SetIsOn(false);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (_group) _group->_toggles.emplace_back(this);
}

void Toggle::Tapped() {
    // In a group without allowSwitchOff, tapping the toggle that is on does nothing.
    if (!_isOn || !_group || _group->_allowSwitchOff) SetIsOn(!_isOn);
}

void Toggle::Change(bool isOn, bool notify) {
    if (_isOn == isOn) return;
    // Must precede setting _isOn, or ActiveToggle could find this toggle itself.
    if (Toggle* other = isOn && _group ? _group->ActiveToggle() : nullptr) other->Change(false, notify);
    _isOn = isOn;
    emit isOnChanged();
    if (!notify || !isComponentComplete()) return;
    emit toggled(isOn);
    onValueChanged(isOn);
}

}  // namespace engine
