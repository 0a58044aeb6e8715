#pragma once

#include "engine/core/Component.h"

namespace building {

/// A component that hears one-finger gestures while it is active.
class InputListener : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Enabling twice leaves one subscription.
    virtual void enableInput();
    virtual void disableInput();

    virtual void onPress(QPointF position) = 0;
    virtual void onPressing(QPointF position) = 0;
    virtual void onRelease() = 0;

protected:
    void OnEnable() override { enableInput(); }
    void OnDisable() override { disableInput(); }
};

/// One that hears pinches as well.
class ZoomInputListener : public InputListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void enableInput() override;
    void disableInput() override;

    /// `diff` is positive when the fingers close in.
    virtual void onZoom(float diff, QPointF a, QPointF b) = 0;
    virtual void onZoomRelease(QPointF /*a*/, QPointF /*b*/) {}
};

}  // namespace building
