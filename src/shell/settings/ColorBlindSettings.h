#pragma once

#include "shell/settings/SettingSwitch.h"

namespace shell {

/// Switches the colour-blind card colours.
class ColorBlindSettings : public SettingSwitch {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline engine::Event<> OnColorBlindSettingChanged;

protected:
    bool IsOn() const override;
    void Switch(bool on) override;
};

}  // namespace shell
