/*
 * Presents the manager's current sequence and steps through its dialogue. InitializeScene shows
 * the background and first step, PlayNextStep advances or finishes, and OnExit reports the
 * closing. Each stage first checks that the model is still the current one, because the sequence
 * can end or be replaced while the scene loads.
 */
#include "progression/narrative/NarrativeSceneController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "progression/narrative/Narrative.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/narrative/NarrativePivot.h"
#include "tools/events/EventsManager.h"

namespace progression {

bool NarrativeSceneController::IsCurrent() const {
    return NarrativeManager::Instance()->IsCurrent(Model());
}

engine::Routine NarrativeSceneController::InitializeScene() {
    setZ(engine::Depth::Story);
    if (IsCurrent()) Present();
    co_return;
}

void NarrativeSceneController::Present() {
    const Narrative& narrative = *Model()->Config;
    _bgImage->SetKey(narrative.BackgroundAddress);
    if (!narrative.NarrativeSteps.empty()) {
        CreateDialogue(narrative);
        ShowCurrentStep();
    }
    tools::CallEvent(tools::GameEvents::OnNarrativeStarted, tools::NarrativeEventParams(narrative.NarrativeID));
}

void NarrativeSceneController::CreateDialogue(const Narrative& narrative) {
    // A pivot lends only its place: under the pivot's own screen the box would be dimmed with it.
    QQuickItem* holder = _defaultPivot;
    if (const NarrativePivot* pivot = NarrativePivot::GetPivot(narrative.PivotTo)) {
        // The pivot's rectangle is converted to this scene's coordinates, as the new holder is a
        // child of this scene.
        const QRectF place = pivot->mapRectToItem(this, pivot->boundingRect());
        holder = new QQuickItem(this);
        holder->setPosition(place.topLeft());
        holder->setSize(place.size());
    }
    _narrativeDialogInstance = engine::Instantiate<NarrativeDialogueController>(
        narrative.UseBigNarrative ? _bigNarrativeContent : _smallNarrativeContent, holder);
    if (holder != _defaultPivot) _narrativeDialogInstance->SetPivoted();
    _narrativeDialogInstance->Initialize(narrative.UseBigNarrative);
}

void NarrativeSceneController::PostInitialization() {
    if (IsCurrent()) {
        // From here on FinishNarrative closes this scene; until then it can only end the sequence,
        // and the branch below closes the scene.
        Model()->isOpen = true;
    } else {
        SetActive(false);
        Close();
    }
}

// _currentIndex is the step to show next, so this is already true while the last one is on view:
// with three steps, once it reaches 3.
bool NarrativeSceneController::OnLastStep() const {
    return _currentIndex >= std::ssize(Model()->Config->NarrativeSteps);
}

void NarrativeSceneController::PlayNextStep() {
    // Taps are ignored before the scene is open, after its sequence is over, and while one speaker
    // is leaving for another.
    if (!IsCurrent() || !Model()->isOpen || (Dialogue() && Dialogue()->InAnimation())) return;
    if (_currentIndex < std::ssize(Model()->Config->NarrativeSteps)) {
        ShowCurrentStep();
    } else {
        NarrativeManager::Instance()->FinishNarrative();
    }
}

void NarrativeSceneController::ShowCurrentStep() {
    const Narrative& narrative = *Model()->Config;
    // The index moves on before the events are raised. The previous step is reported as ended only
    // when its successor appears, so the first step reports none.
    const int index = _currentIndex++;
    if (index > 0) {
        tools::CallEvent(tools::GameEvents::OnNarrativeStepEnded,
                         tools::NarrativeEventParams(narrative.NarrativeID, index - 1));
    }
    Dialogue()->ShowStep(narrative.NarrativeSteps[index]);
    tools::CallEvent(tools::GameEvents::OnNarrativeStepStarted,
                     tools::NarrativeEventParams(narrative.NarrativeID, index));
}

void NarrativeSceneController::OnExit() {
    // A scene whose sequence was already ended or replaced must not end the newer one.
    if (IsCurrent()) NarrativeManager::Instance()->OnNarrativeClosed();
}

}  // namespace progression
