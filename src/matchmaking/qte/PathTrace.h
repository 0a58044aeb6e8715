#pragma once

#include <QRectF>
#include <optional>

#include "matchmaking/qte/QTECurve.h"

namespace matchmaking {

/// Judges a finger that traces a path from its start mark to its end mark.
class PathTrace {
public:
    enum class State { Waiting, Tracing, Done, Strayed, Released };

    /// `tolerance` is both how far the finger may stray and how near it must pass each waypoint.
    PathTrace(QList<QPointF> waypoints, QRectF startMark, QRectF endMark, double tolerance);

    /// Takes one frame's finger position, or nothing while no finger is down.
    State Follow(std::optional<QPointF> finger);
    State Current() const { return _state; }

private:
    QList<QPointF> _waypoints;
    QTECurve _curve;
    QRectF _startMark;
    QRectF _endMark;
    double _tolerance;

    State _state = State::Waiting;
    qsizetype _nextWaypoint = 1;
    QPointF _lastFinger;
};

}  // namespace matchmaking
