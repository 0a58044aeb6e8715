#pragma once

#include "engine/core/Component.h"
#include "fight/hud/FighterVitals.h"

namespace fight {

/// The strip above the fight, with both sides' health and energy.
class HUDController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::FighterVitals* p1 MEMBER _p1 REQUIRED)
    Q_PROPERTY(fight::FighterVitals* p2 MEMBER _p2 REQUIRED)

public:
    /// Null outside a fight.
    static HUDController* Instance() { return engine::FindObjectOfType<HUDController>(true); }

    /// The local fighter first. Both must have been set up.
    void RegisterPlayers(PlayerController& p1, PlayerController& p2) {
        _p1->Follow(p1);
        _p2->Follow(p2);
    }

    /// Health changes only through cards: this debug command changes nothing.
    void DebugDamagePlayer(int /*amount*/) {}

private:
    FighterVitals* _p1 = nullptr;
    FighterVitals* _p2 = nullptr;
};

}  // namespace fight
