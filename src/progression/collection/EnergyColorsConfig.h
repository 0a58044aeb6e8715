#pragma once

#include <QColor>

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace progression {

/// The colours of an energy bar and its number.
struct EnergyColorsConfig {
    QColor energyNormalColor{0x4c, 0xc9, 0xf0};
    QColor energyLimitSurpassedColor{0xff, 0xd1, 0x66};

    static EnergyColorsConfig Get() { return {}; }

    /// The colour of the number: white up to and including the cap.
    QColor ColorOf(float value) const;
    /// Either widget may be null.
    void RefreshEnergyColor(float value, engine::Picture* energyBar, engine::Label* energyValue) const;
};

}  // namespace progression
