#pragma once

#include "engine/core/Component.h"

namespace fight {

class Fighter;
class PlayerController;

/// One side's health and the energy that it has left to spend. Both may be above their bar's end.
class FighterVitals : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // Each has a signal of its own: a blow must not re-evaluate the energy bar's bindings, nor spent energy the
    // health's.
    Q_PROPERTY(int health MEMBER _health NOTIFY healthChanged)
    Q_PROPERTY(int initialHealth MEMBER _initialHealth NOTIFY initialHealthChanged)
    Q_PROPERTY(int energy MEMBER _energy NOTIFY energyChanged)
    Q_PROPERTY(int maxEnergy MEMBER _maxEnergy NOTIFY maxEnergyChanged)

public:
    void Follow(PlayerController& player);

signals:
    void healthChanged();
    void initialHealthChanged();
    void energyChanged();
    void maxEnergyChanged();
    void healthMoved(int delta);

private:
    void Refresh(const Fighter& fighter);

    int _health = 0;
    int _initialHealth = 1;
    int _energy = 0;
    int _maxEnergy = 1;
};

}  // namespace fight
