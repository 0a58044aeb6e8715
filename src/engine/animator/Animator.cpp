/*
 * Plays named states and moves between them on request, on triggers and flags, and when a clip
 * runs out. Play, the triggers and the flags all change state through Enter, which sets the time,
 * applies the clip and raises the signals. AdvanceAll moves the running animators forward in time,
 * while a changed parameter is followed at once. Signal handlers may call back into the animator,
 * and the entry counter tells an Advance under way that the state was entered anew.
 */
#include "engine/animator/Animator.h"

#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct LiveAnimators {
    std::vector<QPointer<Animator>> all;
};

}  // namespace

int Animator::StringToHash(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>()(name)) | 1;
}

void Animator::componentComplete() {
    Component::componentComplete();
    _states = findChildren<AnimatorState*>(Qt::FindDirectChildrenOnly);
    _current = _states.value(0);
    PerRun<LiveAnimators>().all.emplace_back(this);
    emit stateEntered();
}

void Animator::OnEnable() {
    _running = true;
    // A state set by Play before enabling is already shown, so it is not restarted here.
    if (!_shown && _current) Enter(_current);
    FollowParameters();
}

// Goes back to the first state and forgets time and triggers, but keeps the flags for the next
// OnEnable. The raised entry count makes an Advance still under way drop its remaining cues.
void Animator::OnDisable() {
    _running = false;
    _shown = false;
    _current = _states.value(0);
    _chosenByFlags = nullptr;
    _time = 0;
    _triggers.clear();
    ++_entries;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    AnimatorState* found = Find(state);
    if (!found) return spdlog::error("The animator has no state \"{}\"", state);
    Enter(found, normalizedTime * ClipOf(found)->length);
}

void Animator::SetTrigger(std::string_view name) {
    _triggers.emplace(name);
    FollowParameters();
}

void Animator::ResetTrigger(std::string_view name) {
    _triggers.erase(std::string(name));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _flags.emplace(name);
    } else {
        _flags.erase(std::string(name));
    }
    FollowParameters();
}

bool Animator::GetBool(std::string_view name) const {
    return _flags.contains(name);
}

void Animator::OverrideClip(std::string_view state, AnimatorState* clip) {
    _overrides[Find(state)] = clip;
}

float Animator::StateLength() const {
    return _current ? ClipOf(_current)->length : 1;
}

float Animator::StateLength(std::string_view state) const {
    const AnimatorState* found = Find(state);
    return found ? ClipOf(found)->length : 0;
}

float Animator::Progress() const {
    // A looping clip wraps, so 2.25 gives 0.25; another one stays at 1 after its end.
    return _current && ClipOf(_current)->loop ? std::fmod(NormalizedTime(), 1.0f) : std::min(NormalizedTime(), 1.0f);
}

void Animator::AdvanceAll() {
    auto& animators = PerRun<LiveAnimators>().all;
    // Goes by index because a signal handler can create an animator, which appends to this list
    // and may move its storage. Destroyed animators read as null and are removed after the pass.
    for (std::size_t index = 0; index < animators.size(); ++index) {
        if (animators[index] && animators[index]->_running && animators[index]->_current) animators[index]->Advance();
    }
    std::erase(animators, nullptr);
}

void Animator::Advance() {
    const AnimatorState* clip = ClipOf(_current);
    // Tested before time is added, so the end of a clip is applied before the next state starts.
    // With a length of 1, a time of 0.95 and a step of 0.1, this call applies 1.05 and the
    // following one moves on.
    const bool hadEnded = _time > clip->length;
    if (hadEnded && !_current->next.isEmpty()) {
        Play(_current->next.toStdString());
        return FollowParameters();
    }

    const float before = _time;
    _time += _speed * (_realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    if (_time == before || (hadEnded && !clip->loop)) return;

    // Handlers may destroy the animator or enter another state, and either cancels the cues that
    // are left. The loop tests alive first because _entries cannot be read once the object is
    // gone.
    const QPointer alive(this);
    const int entry = _entries;
    const auto cues = clip->CuesBetween(before, _time);
    clip->Apply(_time);
    emit timeChanged();
    for (const auto& cue : cues) {
        if (alive && entry == _entries && cue) emit cue->reached();
    }
}

void Animator::Enter(AnimatorState* state, float seconds) {
    _current = state;
    _time = seconds;
    _shown = true;
    ++_entries;
    ClipOf(state)->Apply(seconds);
    emit stateEntered();
    emit timeChanged();
    emit state->entered();
}

void Animator::FollowParameters() {
    if (!_running) return;
    const auto reachable = [this](const AnimatorState* state) {
        return state->from.isEmpty() || state->from.contains(CurrentName());
    };
    for (AnimatorState* state : _states) {
        // Only a state reachable from the current one uses up its trigger; otherwise the trigger
        // stays set for a later call. The order of the children decides between candidates.
        if (reachable(state) && _triggers.erase(state->trigger.toStdString())) return Enter(state);
    }
    if (_chosenByFlags && !FlagsHold(_chosenByFlags->when)) _chosenByFlags = nullptr;
    for (AnimatorState* state : _states) {
        // The state last chosen by flags ends the search and is not entered again while its
        // condition holds. Once it has run on to its next state, the flags therefore do not pull
        // it back, but an earlier reachable child whose flags hold still takes over.
        if (state == _chosenByFlags) return;
        if (!reachable(state) || !FlagsHold(state->when)) continue;
        _chosenByFlags = state;
        if (state != _current) Enter(state);
        return;
    }
}

// All terms must hold: "run !hurt" needs run set and hurt unset. An empty condition never holds,
// so a state without one is not chosen by flags.
bool Animator::FlagsHold(const QString& condition) const {
    const QStringList terms = condition.split(' ', Qt::SkipEmptyParts);
    return !terms.isEmpty() && std::ranges::all_of(terms, [this](const QString& term) {
        const bool negated = term.startsWith('!');
        return GetBool(term.mid(negated).toStdString()) != negated;
    });
}

AnimatorState* Animator::Find(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), std::ssize(name));
    const auto found = std::ranges::find(_states, wanted, &AnimatorState::name);
    return found == _states.end() ? nullptr : *found;
}

// The override supplies the length, looping, cues and what is applied; the name and the rules for
// changing state are still read from the state. A null override falls back to the state itself.
const AnimatorState* Animator::ClipOf(const AnimatorState* state) const {
    const auto found = _overrides.find(state);
    return found != _overrides.end() && found->second ? found->second.data() : state;
}

}  // namespace engine
