/*
 * Plays tweens and sequences by working out, from the time elapsed, what each should show. The
 * run's list owns the states and a Tween is only a weak handle, so calls on a finished one do
 * nothing. AdvanceAll() moves each top-level tween on with Seek(), and a sequence passes the time
 * on to its steps, which it owns.
 */
#include "engine/tweens/Tween.h"

#include <QPointer>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine {

struct Tween::State {
    struct Step {
        float start;
        std::shared_ptr<State> tween;
    };

    bool IsAlive() const { return !ended && target; }
    // The delay counts once: delay 1, 2 seconds and 3 loops make 7. An endless tween counts as one
    // play.
    float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    /// Shows the tween as it is `time` seconds after it was made, and ends it when that is past its last play.
    void Seek(float time) {
        if (!IsAlive() || time < delay) return;
        // Runs once, after the delay, and the result is kept, so later loops start from the same
        // value. A sequence has no `begin`, leaves `apply` empty and seeks its steps instead.
        if (begin && !apply) apply = begin();

        const bool finished = loops >= 0 && time >= Length();
        const float plays = seconds > 0 ? (time - delay) / seconds : 0;
        // With delay 1, 2 seconds and 3 loops, time 6 is play 2 at progress 0.5. From time 7 on it
        // is held at play 2, progress 1, where plain division would give the start of a fourth
        // play.
        const int play = finished ? std::max(loops, 1) - 1 : static_cast<int>(plays);
        const float progress = finished ? 1 : plays - static_cast<float>(play);
        apply ? apply(Eased(play, progress)) : SeekSteps(play, progress);

        // Checked again after each callback, because it may kill the tween or delete the target.
        if (onUpdate && IsAlive()) onUpdate();
        if (!finished || !IsAlive()) return;
        // Set before the callback, which therefore sees an inactive tween and cannot complete it
        // twice.
        ended = true;
        if (onComplete) onComplete();
    }

    float Eased(int play, float progress) const {
        // Odd plays run backwards: progress 0.25 is eased as 0.75.
        if (loopType == LoopType::Yoyo && play % 2 == 1) progress = 1 - progress;
        const auto eased = static_cast<float>(ease.valueForProgress(progress));
        // Each play builds on the one before: 0.5 in play 2 gives 2.5, so `apply` may receive more
        // than 1.
        return loopType == LoopType::Incremental ? eased + static_cast<float>(play) : eased;
    }

    void SeekSteps(int play, float progress) {
        // When a new play begins, the old one's remaining steps are brought to their end first, so
        // that their final values and callbacks are not lost, and then all are made ready again.
        if (std::exchange(currentPlay, play) != play) {
            FinishSteps();
            Rewind();
        }
        if (progress >= 1) return FinishSteps();
        for (std::size_t index = 0; index < steps.size() && IsAlive(); ++index) {
            // At progress 0.5 of 4 seconds, a step that starts at 1.5 is sought at 0.5. A step
            // that is not due yet gets a negative time.
            steps[index].tween->Seek(progress * seconds - steps[index].start);
        }
    }

    void FinishSteps() {
        for (std::size_t index = 0; index < steps.size() && IsAlive(); ++index) {
            steps[index].tween->Seek(steps[index].tween->Length());
        }
    }

    void Rewind() {
        for (const Step& step : steps) {
            step.tween->ended = false;
            step.tween->currentPlay = 0;
            step.tween->Rewind();
        }
    }

    void Add(float start, std::shared_ptr<State> tween) {
        tween->nested = true;
        // The step's length is read here, so its delay and loops must be set before it is added.
        seconds = std::max(seconds, start + tween->Length());
        steps.push_back({start, std::move(tween)});
    }

    QPointer<const QObject> target;
    float seconds = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    QEasingCurve ease{QEasingCurve::OutQuad};
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::string id;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    float elapsed = 0;
    // Used by sequences only, to notice that a new play has begun.
    int currentPlay = 0;
    bool nested = false;
    bool ended = false;
};

namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<Tween::State>> all;
};

template <class Change>
Tween Changed(const std::weak_ptr<Tween::State>& handle, Change change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

template <class Matches>
void EndMatching(bool complete, Matches matches) {
    // A copy, because completing a tween runs callbacks that may make new ones and so change the
    // list.
    const auto tweens = PerRun<RunningTweens>().all;
    for (const auto& state : tweens) {
        if (state->nested || !matches(*state)) continue;
        if (complete) Tween(state).Complete();
        // Also ends endless tweens, which Complete() leaves running.
        Tween(state).Kill();
    }
}

}  // namespace

Tween MakeTween(const QObject* target, float seconds, std::function<std::function<void(float)>()> begin) {
    // Fills the first three fields of State in their declared order, so that order must stay.
    const auto state = std::make_shared<Tween::State>(target, std::max(seconds, 0.0f), std::move(begin));
    PerRun<RunningTweens>().all.push_back(state);
    return Tween(state);
}

Tween Sequence(const QObject* target) {
    return MakeTween(target, 0, {});
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(_state, [&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(_state, [&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Changed(_state, [&](State& state) {
        state.loops = loops;
        state.loopType = type;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Changed(_state, [&](State& state) { state.realTime = realTime; });
}

Tween Tween::SetId(std::string id) const {
    return Changed(_state, [&](State& state) { state.id = std::move(id); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Changed(_state, [&](State& state) { state.onComplete = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return Changed(_state, [&](State& state) { state.onUpdate = std::move(action); });
}

Tween Tween::Append(const Tween& step) const {
    // After a step of 2 seconds, an appended one of 1 second starts at 2 and ends at 3. A step
    // joined next starts at 2 as well.
    return Changed(_state, [](State& state) { state.lastAppendedAt = state.seconds; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Changed(_state, [&](State& state) {
        if (auto added = step._state.lock()) state.Add(state.lastAppendedAt, std::move(added));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Changed(_state, [&](State& state) {
        // A step joined after the pause starts together with it; one appended starts when it is
        // over.
        state.lastAppendedAt = state.seconds;
        state.seconds += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
    // An empty sequence has length 0, so it completes, and calls the action, as soon as it is
    // reached. Rewinding lets it fire again in each loop.
    return Changed(_state, [&](State& state) { Append(Sequence(state.target).OnComplete(std::move(action))); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

void Tween::Kill() const {
    // Only marks the tween, without calling OnComplete; AdvanceAll() takes it off the list.
    Changed(_state, [](State& state) { state.ended = true; });
}

void Tween::Complete() const {
    Changed(_state, [](State& state) {
        if (state.loops >= 0) state.Seek(state.Length());
    });
}

Wait Tween::AsWait() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillAll(const QObject* target, bool complete) {
    EndMatching(complete, [target](const State& state) { return state.target == target; });
}

void Tween::KillById(const std::string& id, bool complete) {
    EndMatching(complete, [&id](const State& state) { return state.id == id; });
}

bool Tween::IsTweening(const QObject* target) {
    return std::ranges::any_of(PerRun<RunningTweens>().all,
                               [target](const auto& state) { return state->IsAlive() && state->target == target; });
}

void Tween::AdvanceAll() {
    auto& tweens = PerRun<RunningTweens>().all;
    // Tweens made by callbacks in this pass are left for the next one. The copied pointer below
    // keeps a state alive even if the list reallocates.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        const auto state = tweens[index];
        if (state->nested) continue;
        state->elapsed += state->realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        state->Seek(state->elapsed);
    }
    // Nested steps leave the list here and live on in their sequence.
    std::erase_if(tweens, [](const auto& state) { return state->nested || !state->IsAlive(); });
}

}  // namespace engine
