/*
 * Works out how a state's clip stands at a given second and which cues fall due in a span of time.
 * The state turns elapsed seconds into a moment within its length and hands that to its tracks,
 * each of which finds the keys around it and writes a blended value to its target's property.
 */
#include "engine/animator/AnimatorState.h"

#include <QQmlInfo>

#include "engine/tweens/Blend.h"

namespace engine {

void Track::Apply(float seconds) {
    if (!_target || _keys.size() < 2) return;
    if (_resolved.object() != _target) {
        _resolved = QQmlProperty(_target, _property);
        if (!_resolved.isWritable()) qmlWarning(this) << "cannot animate " << _property;
    }

    // Keys lie flat as seconds and value in turn, so indexes move by two. With keys 0, 0, 0.3, 1
    // at 0.15 seconds, last stays 0 and progress is 0.5.
    qsizetype last = 0;  // The last key that has been reached.
    while (last + 3 < _keys.size() && _keys[last + 2].toFloat() <= seconds) last += 2;
    const float start = _keys[last].toFloat();
    if (last + 3 >= _keys.size() || seconds <= start) {
        _resolved.write(Key(last));
        return;
    }
    const float progress = (seconds - start) / (_keys[last + 2].toFloat() - start);
    const qreal eased = QEasingCurve(static_cast<QEasingCurve::Type>(_easing)).valueForProgress(progress);
    _resolved.write(Blend(Key(last), Key(last + 2), static_cast<float>(eased)));
}

QVariant Track::Key(qsizetype index) const {
    QVariant value = _keys[index + 1];
    if (_resolved.propertyMetaType().id() == QMetaType::QColor) value.convert(_resolved.propertyMetaType());
    return value;
}

void AnimatorState::Apply(float seconds) const {
    const float moment = loop ? std::fmod(seconds, length) : std::min(seconds, length);
    for (QObject* part : _clip) {
        if (auto* track = qobject_cast<Track*>(part)) track->Apply(moment);
    }
}

std::vector<QPointer<Cue>> AnimatorState::CuesBetween(float start, float end) const {
    std::vector<QPointer<Cue>> due;
    for (QObject* part : _clip) {
        auto* cue = qobject_cast<Cue*>(part);
        if (!cue) continue;
        float moment = std::min(cue->time, length);
        // Moves a looping cue to its first repeat not before start: time 0.2, length 1 and start
        // 2.5 give 3.2.
        if (loop && moment < start) moment += std::ceil((start - moment) / length) * length;
        if (moment >= start && moment < end) due.emplace_back(cue);
    }
    std::ranges::stable_sort(due, {}, [](const QPointer<Cue>& cue) { return cue->time; });
    return due;
}

}  // namespace engine
