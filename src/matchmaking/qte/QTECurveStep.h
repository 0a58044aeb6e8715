#pragma once

#include <QVariantList>

#include "matchmaking/qte/QTECurve.h"
#include "matchmaking/qte/QTEStep.h"

namespace matchmaking {

/// A step that runs along a curve.
class QTECurveStep : public QTEStep {
    Q_OBJECT
    QML_ANONYMOUS
    /// At least two points, in the step's own coordinates.
    Q_PROPERTY(QVariantList waypoints MEMBER _authored WRITE SetWaypoints NOTIFY changed REQUIRED)
    /// The curve through them, finely enough to draw.
    Q_PROPERTY(QList<QPointF> line READ Line NOTIFY changed)
    /// How far from the line, or from what travels on it, the finger may be.
    Q_PROPERTY(float reach MEMBER _reach NOTIFY changed)
    /// Whether the finger has begun.
    Q_PROPERTY(bool held MEMBER _held NOTIFY cursorChanged)
    /// Where the step has got to.
    Q_PROPERTY(QPointF cursor MEMBER _cursor NOTIFY cursorChanged)

public:
    void SetWaypoints(const QVariantList& waypoints) {
        _authored = waypoints;
        _waypoints.clear();
        for (const QVariant& waypoint : waypoints) {
            _waypoints.append(waypoint.toPointF());
        }
        _curve = QTECurve(_waypoints);
        emit changed();
    }

    QList<QPointF> Line() const { return _curve.Points(); }

    void ActivateStep() override {
        MoveCursor(_waypoints.first(), false);
        QTEStep::ActivateStep();
    }

    QPointF GetFeedbackPos() const override { return _cursor; }

signals:
    void cursorChanged();

protected:
    void MoveCursor(QPointF cursor, bool held) {
        _cursor = cursor;
        _held = held;
        emit cursorChanged();
    }

    QList<QPointF> _waypoints;
    QTECurve _curve;
    float _reach = 110;
    bool _held = false;
    QPointF _cursor;

private:
    QVariantList _authored;
};

}  // namespace matchmaking
