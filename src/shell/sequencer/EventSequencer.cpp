/*
 * Runs scripted sequences step by step in a coroutine and refuses a new one while another runs.
 * ExecuteSequence looks the sequence up and starts Play, which awaits MoveCamera or Animate for
 * those steps and calls the callback at the end. Camera and animation steps switch input off; Play
 * switches it on again after the last step. Animators are found through subscribers, which must
 * have registered before their step comes up.
 */
#include "shell/sequencer/EventSequencer.h"

#include "building/camera/InputMapCamera.h"
#include "building/input/InputManager.h"
#include "engine/assets/Assets.h"
#include "tools/routines/AnimatorExtension.h"

namespace shell {
namespace {

using building::InputManager;
using building::InputMapCamera;

// Follows each step, the last too: three steps spend 1.5 seconds in pauses.
constexpr double c_pauseAfterStep = 0.5;

void HandInputBack() {
    InputManager::Instance()->ActivateInput();
    if (auto* camera = InputMapCamera::Existing()) {
        camera->SetAutomaticMode(false);
        camera->SetManualCameraMode(false);
    }
}

}  // namespace

EventSequencer::EventSequencer() {
    // If an ID occurs twice in the data, the later sequence wins.
    for (auto& sequence : engine::Assets::Read<std::vector<EventSequenceList>>("EventSequences")) {
        Add(std::move(sequence));
    }
}

void EventSequencer::Add(EventSequenceList sequence) {
    const std::string id = sequence.ID;
    _quickAccess[id] = std::move(sequence);
}

ComponentSubscriber* EventSequencer::GetSubscriber(const std::string& ID) const {
    const auto entry = _subscribers.find(ID);
    // The stored QPointer turns null when its subscriber is destroyed, so a dead entry gives the
    // same result as an unknown ID.
    return entry == _subscribers.end() ? nullptr : entry->second;
}

void EventSequencer::ExecuteSequence(const std::string& ID, std::function<void()> OnSequenceFinished) {
    if (const auto entry = _quickAccess.find(ID); entry != _quickAccess.end() && !IsRunning()) {
        // Play takes the sequence by value, so Add can replace the stored one while it plays.
        _running = StartCoroutine(Play(entry->second, std::move(OnSequenceFinished)));
    } else if (OnSequenceFinished) {
        OnSequenceFinished();
    }
}

engine::Routine EventSequencer::Play(EventSequenceList sequence, std::function<void()> onFinished) {
    for (const EventSequenceElement& step : sequence.sequence) {
        switch (step.type) {
            case EventSequencerElementType::Camera: co_await MoveCamera(step); break;
            case EventSequencerElementType::Animation: co_await Animate(step); break;
            // If a camera or animation step follows, input stays on only for the pause below.
            case EventSequencerElementType::Narrative: HandInputBack(); break;
        }
        co_await engine::Seconds(c_pauseAfterStep);
    }
    // Cleared before the callback, so that the callback can start another sequence without being
    // refused.
    _running = {};
    InputManager::Instance()->ActivateInput();
    if (onFinished) {
        onFinished();
    }
}

engine::Routine EventSequencer::MoveCamera(EventSequenceElement step) {
    InputManager::Instance()->DeactivateInput(false);
    if (auto* camera = InputMapCamera::Existing()) {
        co_await camera->MoveCameraTowardsPosition(step.cameraTargetPosition, step.timeToMoveCamera)
            .SetEase(engine::Ease::InOutSine);
    }
}

engine::Routine EventSequencer::Animate(EventSequenceElement step) {
    const ComponentSubscriber* subscriber = GetSubscriber(step.animationTriggerElementID);
    if (!subscriber) {
        spdlog::error("A sequence's step is skipped: nothing is subscribed as {}", step.animationTriggerElementID);
        co_return;
    }
    InputManager::Instance()->DeactivateInput(false);
    // A QPointer, since the camera may be destroyed while the animation is awaited.
    const QPointer<InputMapCamera> camera = subscriber->MovesCamera ? InputMapCamera::Existing() : nullptr;
    subscriber->Animator->SetTrigger(step.animatorParameter);
    if (camera) {
        camera->SetAutomaticMode(true);
    }
    co_await tools::AnimatorExtension::WaitForAnimationEnd(subscriber->Animator,
                                                           ComponentSubscriber::AnimatorStateName);
    if (camera) {
        camera->SetManualCameraMode(false);
    }
}

}  // namespace shell
