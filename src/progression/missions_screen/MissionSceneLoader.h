#pragma once

#include "engine/core/Component.h"

namespace progression {

/// Put inside a button, makes it open the running chapter's missions.
class MissionSceneLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open();

protected:
    void Awake() override;
};

}  // namespace progression
