#pragma once

#include <set>
#include <string>

#include "engine/animator/AnimatorState.h"
#include "engine/core/Component.h"

namespace engine {

/// A state machine that plays key-framed clips. It starts in its first state and stands still while inactive;
/// when it becomes active again it starts over.
///
///     Animator {
///         AnimatorState { name: "Idle" }
///         AnimatorState { name: "In"; trigger: "Show"; length: 0.3; next: "Idle"; Track { ... } Cue { ... } }
///     }
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stateName READ CurrentName NOTIFY stateEntered)
    /// Seconds since the state was entered, for bindings that move things without a Track.
    Q_PROPERTY(float time MEMBER _time NOTIFY timeChanged)
    /// From 0 to 1 over the state's length; it wraps in a loop and stops at 1 otherwise.
    Q_PROPERTY(float progress READ Progress NOTIFY timeChanged)
    Q_PROPERTY(float speed MEMBER _speed)
    Q_PROPERTY(bool realTime MEMBER _realTime)

public:
    /// Never 0.
    static int StringToHash(std::string_view name);

    /// Enters a state at once. An unknown name is an error.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Enters the state with this trigger as soon as the current state allows it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// 0 freezes it.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    /// Plays `clip` whenever `state` is entered, in place of that state's own. Null restores it.
    void OverrideClip(std::string_view state, AnimatorState* clip);

    std::string StateName() const { return CurrentName().toStdString(); }
    bool IsName(std::string_view state) const { return StateName() == state; }
    int StateHash() const { return StringToHash(StateName()); }
    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    /// Grows past 1. A state with a `next` shows a value above 1 for one frame before it is left.
    float NormalizedTime() const { return _time / StateLength(); }
    float StateLength() const;
    float StateLength(std::string_view state) const;

    Q_INVOKABLE void play(const QString& state) { Play(state.toStdString()); }
    Q_INVOKABLE void setTrigger(const QString& name) { SetTrigger(name.toStdString()); }
    Q_INVOKABLE void setBool(const QString& name, bool value) { SetBool(name.toStdString(), value); }

    static void AdvanceAll();

signals:
    void stateEntered();
    void timeChanged();

protected:
    void componentComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void Enter(AnimatorState* state, float seconds = 0);
    void FollowParameters();
    bool FlagsHold(const QString& condition) const;
    AnimatorState* Find(std::string_view name) const;
    const AnimatorState* ClipOf(const AnimatorState* state) const;
    QString CurrentName() const { return _current ? _current->name : QString(); }
    float Progress() const;

    QList<AnimatorState*> _states;
    std::map<const AnimatorState*, QPointer<AnimatorState>> _overrides;
    AnimatorState* _current = nullptr;
    AnimatorState* _chosenByFlags = nullptr;  // Not entered again until the flags choose another.
    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _flags;
    float _time = 0;
    float _speed = 1;
    int _entries = 0;
    bool _realTime = false;
    bool _running = false;
    bool _shown = false;  // Whether the current state has been entered since the animator was last inactive.
};

}  // namespace engine
