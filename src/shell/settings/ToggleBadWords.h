#pragma once

#include "shell/settings/SettingSwitch.h"

namespace shell {

/// Switches whether other players' names are shown unfiltered.
class ToggleBadWords : public SettingSwitch {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsOn() const override;
    void Switch(bool on) override;
};

}  // namespace shell
