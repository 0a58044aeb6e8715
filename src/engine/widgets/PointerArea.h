#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A rectangle that takes touches. Positions are the stage's. Its QML signals follow the C++ events.
class PointerArea : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Pressed, with the finger still on it.
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)
    /// Keeps a finger that a list around it would take for scrolling.
    Q_PROPERTY(bool keepsDrag READ keepMouseGrab WRITE setKeepMouseGrab)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    bool IsDown() const { return _down; }
    bool IsPressed() const { return _pressed; }

    Event<QPointF> onPointerDown;
    Event<QPointF> onDrag;
    /// Follows every onPointerDown: wherever the finger is lifted, and also when a list takes it.
    Event<QPointF> onPointerUp;
    /// Pressed and released on the area.
    Event<> onClick;
    /// A finger that is down, wherever it came down, is now over the area, which may itself have moved.
    Event<> onPointerEnter;
    /// That finger has left the area or been lifted.
    Event<> onPointerExit;

signals:
    void downChanged();
    void pressed();
    void released();
    void tapped();

protected:
    virtual void Clicked();

    void Update() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Release();
    void SetDown(bool down);
    void SetHovered(bool hovered);

    QPointF _position;
    bool _pressed = false;
    bool _down = false;
    bool _hovered = false;
};

/// Keeps touches and the wheel from whatever lies under it. The driver does not count it as a control.
class Blocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Blocker(QQuickItem* parent = nullptr) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace engine
