#pragma once

#include <QList>
#include <QPointF>

namespace matchmaking {

/// A Catmull-Rom curve through a step's waypoints, kept as a fine polyline.
class QTECurve {
public:
    QTECurve() = default;
    /// Needs at least two waypoints.
    explicit QTECurve(const QList<QPointF>& waypoints);

    const QList<QPointF>& Points() const { return _points; }
    double DistanceTo(QPointF point) const;
    /// The point at a share (0 to 1) of the curve's length, so that a steady share gives a steady speed.
    QPointF At(double share) const;

private:
    QList<QPointF> _points;
    QList<double> _lengths;  // From the start to each point.
};

double DistanceToSegment(QPointF point, QPointF from, QPointF to);

}  // namespace matchmaking
