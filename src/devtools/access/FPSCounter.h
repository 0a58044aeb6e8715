#pragma once

// Kept for a scene to place; no scene of the game places one yet.

#include <QColor>

#include "engine/core/Component.h"

namespace devtools {

/// The settings of a frame-rate display. It measures and draws nothing itself.
class FPSCounter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float updateRate MEMBER updateRate)
    Q_PROPERTY(float fpsWarningLimit MEMBER fpsWarningLimit)
    Q_PROPERTY(float fpsDangerLimit MEMBER fpsDangerLimit)
    Q_PROPERTY(QColor dangerStyle MEMBER dangerStyle)
    Q_PROPERTY(QColor warningStyle MEMBER warningStyle)
    Q_PROPERTY(QColor normalStyle MEMBER normalStyle)

public:
    float updateRate = 1;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
    float fpsWarningLimit = 30;
    float fpsDangerLimit = 25;
    QColor dangerStyle;
    QColor warningStyle;
    QColor normalStyle;
};

}  // namespace devtools
