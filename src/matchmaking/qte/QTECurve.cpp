/*
 * Samples a smooth curve into straight segments, so that distances and positions need only simple
 * geometry. Each point is stored with its distance from the start, at the same index in both
 * lists. DistanceTo scans the segments, while At searches the lengths.
 */
#include "matchmaking/qte/QTECurve.h"

#include <QLineF>
#include <algorithm>
#include <limits>

namespace matchmaking {
namespace {

// Three waypoints make 2 spans and so 33 points, the first included.
constexpr int c_samplesPerSpan = 16;

// Gives `from` at t = 0 and `to` at t = 1, so the curve passes through its waypoints; the outer
// two points only shape the bend.
QPointF CatmullRom(QPointF before, QPointF from, QPointF to, QPointF after, double t) {
    return 0.5 * (2 * from + (to - before) * t + (2 * before - 5 * from + 4 * to - after) * t * t +
                  (3 * from - before - 3 * to + after) * t * t * t);
}

}  // namespace

QTECurve::QTECurve(const QList<QPointF>& waypoints) : _points{waypoints.first()}, _lengths{0} {
    // The end waypoints stand in for neighbours that do not exist: index -1 gives the first.
    const auto waypoint = [&](qsizetype index) {
        return waypoints[std::clamp<qsizetype>(index, 0, waypoints.size() - 1)];
    };
    for (qsizetype span = 0; span + 1 < waypoints.size(); ++span) {
        for (int sample = 1; sample <= c_samplesPerSpan; ++sample) {
            const QPointF point = CatmullRom(waypoint(span - 1), waypoint(span), waypoint(span + 1), waypoint(span + 2),
                                             static_cast<double>(sample) / c_samplesPerSpan);
            _lengths.append(_lengths.last() + QLineF(_points.last(), point).length());
            _points.append(point);
        }
    }
}

double QTECurve::DistanceTo(QPointF point) const {
    double nearest = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < _points.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, _points[i - 1], _points[i]));
    }
    return nearest;
}

QPointF QTECurve::At(double share) const {
    const double wanted = std::clamp(share, 0.0, 1.0) * _lengths.last();
    // Finds the first length beyond the wanted one, so the segment before it is never empty and
    // the division holds. With lengths 0, 10 and 30, a share of 0.5 wants 15 and lands a quarter
    // of the way along the second segment.
    const qsizetype next = std::ranges::upper_bound(_lengths, wanted) - _lengths.begin();
    if (next == _points.size()) {
        return _points.last();
    }
    return QLineF(_points[next - 1], _points[next])
        .pointAt((wanted - _lengths[next - 1]) / (_lengths[next] - _lengths[next - 1]));
}

double DistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double squaredLength = QPointF::dotProduct(along, along);
    // A segment of no length counts as its starting point.
    const double share = squaredLength > 0 ? QPointF::dotProduct(point - from, along) / squaredLength : 0;
    return QLineF(point, from + along * std::clamp(share, 0.0, 1.0)).length();
}

}  // namespace matchmaking
