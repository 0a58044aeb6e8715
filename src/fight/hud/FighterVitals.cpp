#include "fight/hud/FighterVitals.h"

#include "fight/fighters/PlayerController.h"

namespace fight {

void FighterVitals::Follow(PlayerController& player) {
    const Fighter& fighter = player.Rules();
    player.OnEnergyUpdated.Subscribe(this, [this, &fighter] { Refresh(fighter); });
    player.OnHealthChanged.Subscribe(this, [this, &fighter](int delta) {
        Refresh(fighter);
        emit healthMoved(delta);
    });
    Refresh(fighter);
}

void FighterVitals::Refresh(const Fighter& fighter) {
    _health = fighter.HealthRemaining();
    _initialHealth = fighter.InitialHealth();
    _energy = fighter.EnergyAvailable();
    _maxEnergy = fighter.Config().PlayerMaxEnergy;
    emit changed();
}

}  // namespace fight
