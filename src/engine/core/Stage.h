#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/Event.h"

namespace engine {

/// The item that holds every scene. It is scaled to the window, and is never smaller than the design size: a window
/// of another shape makes it wider or taller. Its coordinates, y downwards, are the game's screen coordinates.
///
/// QML reaches it as `stage`. The `z` of its children orders them: see Depth.
class Stage : public QQuickItem {
    Q_OBJECT
    /// False while nothing is drawn, as in journeys. Decoration that costs time may then stand still.
    Q_PROPERTY(bool drawn MEMBER _drawn CONSTANT)
    /// The share of the window's resolution at which 3D scenes are drawn.
    Q_PROPERTY(qreal quality MEMBER _quality NOTIFY qualityChanged)

public:
    static constexpr QSizeF kDesignSize{1920, 1080};

    Stage(QQuickWindow& window, bool drawn);

    static Stage* Root();
    static QSizeF Size() { return Root()->size(); }
    /// The whole stage on a desktop.
    static QRectF SafeArea() { return {QPointF(), Size()}; }
    static bool IsDrawn() { return Root()->_drawn; }

signals:
    void qualityChanged();

private:
    void FitWindow();

    bool _drawn;
    qreal _quality = 1;
};

/// The `z` of the stage's children. Scenes are at 0, later ones on top, or at the camera depth they were opened with.
namespace Depth {
inline constexpr int Scenes = 0;
inline constexpr int Tutorial = 150;
inline constexpr int Story = 160;
inline constexpr int Effects = 180;
inline constexpr int Disconnection = 200;
inline constexpr int Transition = 300;
inline constexpr int Toast = 400;
inline constexpr int System = 500;
}  // namespace Depth

}  // namespace engine
