#pragma once

#include "engine/core/Component.h"

namespace social {

/// Inside a button, makes it open the games service's achievements.
class AchievementsButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

}  // namespace social
