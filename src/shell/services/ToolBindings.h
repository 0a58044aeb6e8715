#pragma once

#include "engine/core/Component.h"
#include "player/save/SaveOwner.h"

namespace shell {

/// Hands the tools library the few facts of the game that it needs, and saves the clock's task registry for it.
class ToolBindings : public engine::Component, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    ToolBindings() : SaveOwner("VelmorTools.TimeSystem.TimeManager") {}

protected:
    void Awake() override;
};

}  // namespace shell
