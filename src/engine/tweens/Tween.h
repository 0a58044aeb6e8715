#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QQuickItem>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"

namespace engine {

using Ease = QEasingCurve::Type;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a change over time. The change starts by itself in the frame's tween pass, reads its starting value
/// when its delay is over, and ends with its target. An empty or ended handle ignores every call.
///
///     engine::Fade(panel, 0, 0.3f).SetDelay(1).OnComplete([this] { Close(); });
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The number of plays; -1 for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    Tween SetId(std::string id) const;
    Tween OnComplete(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;

    // For a Sequence. A tween that is added is played by the sequence and no longer by itself.
    Tween Append(const Tween& step) const;
    /// Plays `step` together with the last appended one.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, and calls OnComplete. An endless tween is left running.
    void Complete() const;
    Wait AsWait() const;

    static void KillAll(const QObject* target, bool complete = false);
    static void KillById(const std::string& id, bool complete = false);
    static bool IsTweening(const QObject* target);
    static void AdvanceAll();

private:
    std::weak_ptr<State> _state;
};

/// The general tween: `begin` runs when it starts and returns what applies the eased progress, 0 to 1.
Tween MakeTween(const QObject* target, float seconds, std::function<std::function<void(float)>()> begin);
/// Steps, pauses and callbacks, one after the other. With loops it restarts.
Tween Sequence(const QObject* target);

Tween TweenFloat(const QObject* target, float from, float to, float seconds, std::function<void(float)> apply);
/// Tweens a property that is a number, a point, a 3D vector or a colour.
Tween TweenProperty(QObject* target, const char* property, const QVariant& to, float seconds);

Tween Fade(QQuickItem* item, float opacity, float seconds);
Tween ScaleTo(QQuickItem* item, float scale, float seconds);
Tween RotateTo(QQuickItem* item, float degrees, float seconds);
/// To a position in its parent; see PositionOver.
Tween MoveTo(QQuickItem* item, QPointF position, float seconds);

// These swing about the starting value, `vibrato` times a second, and end on it. Elasticity is the share of each
// swing that goes beyond the start.
Tween PunchScale(QQuickItem* item, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(QQuickItem* item, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakeRotation(QQuickItem* item, float seconds, float degrees, int vibrato = 10, bool fadeOut = true);
/// Works on anchored and laid-out items too.
Tween ShakePosition(QQuickItem* item, float seconds, float strength, int vibrato = 10, bool fadeOut = true);

}  // namespace engine
