/*
 * Colours an energy bar and its number: the bar gets its normal colour at every value, and only
 * the number shows that the cap is passed.
 */
#include "progression/collection/EnergyColorsConfig.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "player/config/PlayerConfig.h"
#include "shell/config/GameConfig.h"

namespace progression {

QColor EnergyColorsConfig::ColorOf(float value) const {
    // With a cap of 10, 10 is still white and 10.5 takes the surpassed colour.
    return value > static_cast<float>(shell::GameConfig::PlayerConfig().CapMaxEnergy) ? energyLimitSurpassedColor
                                                                                      : Qt::white;
}

void EnergyColorsConfig::RefreshEnergyColor(float value, engine::Picture* energyBar, engine::Label* energyValue) const {
    // Each widget is tested on its own, so a caller can pass just one of them.
    if (energyBar) energyBar->SetColor(energyNormalColor);
    if (energyValue) energyValue->SetColor(ColorOf(value));
}

}  // namespace progression
