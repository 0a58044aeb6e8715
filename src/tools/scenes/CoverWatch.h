#pragma once

#include <atomic>

#include "engine/core/Component.h"

namespace tools {

/// Tells whether a pop-up's backdrop hides the main scene, which then need not be drawn, and whether a pop-up is
/// easing in over it, while the scene's costlier views may be shown as they were last drawn.
class CoverWatch : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered MEMBER _covered NOTIFY coveredChanged)
    Q_PROPERTY(bool arriving MEMBER _arriving NOTIFY arrivingChanged)

signals:
    void coveredChanged();
    void arrivingChanged();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool _covered = false;
    bool _arriving = false;
    bool _uncoveredBefore = false;     // At the end of the last frame.
    bool _hasDrawing = false;          // Whether the window was drawn since the scene was last hidden.
    std::atomic<bool> _drawn = false;  // Whether the window was drawn since the last LateUpdate.
};

}  // namespace tools
