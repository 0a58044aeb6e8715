/*
 * Copies one fighter's health and energy into properties for the bars, once in Follow and then
 * after each health or energy event of the player.
 */
#include "fight/hud/FighterVitals.h"

#include <utility>

#include "fight/fighters/PlayerController.h"

namespace fight {

void FighterVitals::Follow(PlayerController& player) {
    const Fighter& fighter = player.Rules();
    // The handlers keep a reference to the player's Fighter, which must stay in place while these
    // events can fire.
    player.OnEnergyUpdated.Subscribe(this, [this, &fighter] { Refresh(fighter); });
    player.OnHealthChanged.Subscribe(this, [this, &fighter](int delta) {
        Refresh(fighter);
        emit healthMoved(delta);
    });
    Refresh(fighter);
}

void FighterVitals::Refresh(const Fighter& fighter) {
    const auto update = [this](int& field, int now, void (FighterVitals::*changed)()) {
        // The field is stored before the signal goes out, so a binding reads the new value.
        if (std::exchange(field, now) != now) emit(this->*changed)();
    };
    update(_health, fighter.HealthRemaining(), &FighterVitals::healthChanged);
    update(_initialHealth, fighter.InitialHealth(), &FighterVitals::initialHealthChanged);
    update(_energy, fighter.EnergyAvailable(), &FighterVitals::energyChanged);
    update(_maxEnergy, fighter.Config().PlayerMaxEnergy, &FighterVitals::maxEnergyChanged);
}

}  // namespace fight
