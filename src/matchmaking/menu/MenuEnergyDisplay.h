#pragma once

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace matchmaking {

/// The fight menu's energy bar. It follows the player's energy, or previews what a fight would leave of it.
class MenuEnergyDisplay : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* energyBar MEMBER _energyBar REQUIRED)
    Q_PROPERTY(engine::Label* energyValue MEMBER _energyValue REQUIRED)

public:
    static constexpr float c_changeSeconds = 1.5f;

    void Follow();
    void StopFollowing();
    /// One regenerated point shows at once; any other change counts.
    void RefreshEnergy(int previous, int current);

private:
    void Show(float energy);

    engine::Picture* _energyBar = nullptr;
    engine::Label* _energyValue = nullptr;
    engine::Tween _count;
};

}  // namespace matchmaking
