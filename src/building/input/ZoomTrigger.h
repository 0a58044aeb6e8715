#pragma once

// Kept for a scene to place; no scene of the game places one yet.

#include "building/input/InputManager.h"

namespace building {

/// Tells its scene of every zoom step.
class ZoomTrigger : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnZoom(float /*diff*/, QPointF /*a*/, QPointF /*b*/) { emit myEvent(); }

signals:
    void myEvent();

protected:
    void Start() override { InputManager::Instance()->onZoom.Subscribe(this, &ZoomTrigger::OnZoom); }
};

}  // namespace building
