#pragma once

#include "engine/widgets/Toggle.h"

namespace shell {

/// Inside a toggle: binds it to a saved flag. Showing the flag's first value changes nothing.
class SettingSwitch : public engine::Component {
    Q_OBJECT

protected:
    virtual bool IsOn() const = 0;
    virtual void Switch(bool on) = 0;

    void Awake() override {
        auto* toggle = engine::FindInParents<engine::Toggle>(this);
        toggle->SetIsOnWithoutNotify(IsOn());
        toggle->onValueChanged.Subscribe(this, &SettingSwitch::Switch);
    }
};

}  // namespace shell
