#pragma once

#include "devtools/access/DebugOverride.h"
#include "engine/core/Component.h"

namespace devtools {

/// Keeps itself and its children out of every build but a development one.
class DestroyOnProduction : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        if (!DebugOverride::isDebugBuild()) engine::Destroy(this);
    }
};

}  // namespace devtools
