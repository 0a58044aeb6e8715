#pragma once

#include "shell/settings/SettingSwitch.h"

namespace shell {

/// Switches the music, or else the effects.
class ToggleAudio : public SettingSwitch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool music MEMBER _music)

protected:
    bool IsOn() const override;
    void Switch(bool on) override;

private:
    bool _music = false;
};

}  // namespace shell
