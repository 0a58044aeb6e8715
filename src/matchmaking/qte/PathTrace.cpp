/*
 * Follows a finger frame by frame: it waits for the start mark, checks the distance to the curve
 * and ticks off the waypoints in order.
 */
#include "matchmaking/qte/PathTrace.h"

namespace matchmaking {

PathTrace::PathTrace(QList<QPointF> waypoints, QRectF startMark, QRectF endMark, double tolerance)
    : _waypoints(std::move(waypoints)),
      _curve(_waypoints),
      _startMark(startMark),
      _endMark(endMark),
      _tolerance(tolerance) {}

PathTrace::State PathTrace::Follow(std::optional<QPointF> finger) {
    if (_state == State::Waiting && finger && _startMark.contains(*finger)) {
        _state = State::Tracing;
        _lastFinger = *finger;
    }
    // Done, Strayed and Released are final, so later frames change nothing.
    if (_state != State::Tracing) {
        return _state;
    }
    if (!finger) {
        return _state = State::Released;
    }
    if (_curve.DistanceTo(*finger) > _tolerance) {
        return _state = State::Strayed;
    }
    // The whole stroke since the last frame counts, so that a quick finger cannot hop over a waypoint.
    const qsizetype last = _waypoints.size() - 1;
    // One stroke may pass several waypoints. The last is left to the end mark: with four waypoints
    // the index runs from 1 to 3 and stops.
    while (_nextWaypoint < last && DistanceToSegment(_waypoints[_nextWaypoint], _lastFinger, *finger) < _tolerance) {
        ++_nextWaypoint;
    }
    _lastFinger = *finger;
    if (_nextWaypoint == last && _endMark.contains(*finger)) {
        _state = State::Done;
    }
    return _state;
}

}  // namespace matchmaking
