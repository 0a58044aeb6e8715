/*
 * Runs one narrative or god box at a time, from the trigger that starts it to the notice that it
 * is over. _narrativeModel is the whole state: it is set by Begin, shared with the scene, and
 * cleared in OnNarrativeClosed, the one place where a sequence is counted and announced as ended.
 * An ending comes either from the scene's own exit or from FinishNarrative.
 */
#include "progression/narrative/NarrativeManager.h"

#include <algorithm>

#include "building/input/InputManager.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Stage.h"
#include "player/account/PlayerProfile.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "progression/tutorial/TutorialCurtain.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

void NarrativeManager::Awake() {
    _curtain = qobject_cast<TutorialCurtain*>(
        engine::Scenes::InstantiatePersistent("TutorialCurtainView", engine::Depth::Tutorial));
    tools::SceneFlowHandler::OnSceneClosing.Subscribe(this, &NarrativeManager::OnSceneClosing);
}

engine::Wait NarrativeManager::WaitForNarrativeEnd() {
    return engine::While([] { return Instance()->IsShowingNarrative(); });
}

void NarrativeManager::ExecuteNarrative(Narrative& narrative) {
    Begin(narrative);
    OpenCurrentScene();
}

void NarrativeManager::ExecuteGodbox(GodBoxData& godbox) {
    Begin(godbox);
    // With nothing to show, no scene is opened, but the box is still counted and its trigger
    // released.
    if (godbox.NarrativeSteps.empty() && godbox.GodBoxElements.empty()) {
        FinishNarrative();
        return;
    }
    ToggleFTUEBlocker(true);
    OpenCurrentScene();
}

void NarrativeManager::Begin(Narrative& sequence) {
    // The end of one sequence can start another, which is replaced in its turn.
    while (_narrativeModel) FinishNarrative();
    _narrativeModel = std::make_shared<NarrativeSceneModel>();
    _narrativeModel->Config = &sequence;
}

// The dynamic type of the sequence picks the scene, for opening and closing alike.
tools::SceneIdentifier NarrativeManager::CurrentScene() const {
    return dynamic_cast<const GodBoxData*>(CurrentNarrative()) ? tools::SceneIdentifier::GodBoxScene
                                                               : tools::SceneIdentifier::NarrativeScene;
}

void NarrativeManager::OpenCurrentScene() {
    tools::OpenPopup(CurrentScene(), _narrativeModel, {.queueOnWorking = true});
}

void NarrativeManager::FinishNarrative() {
    // Holding the model keeps its address from being reused, so the comparison below can't mistake
    // a newer sequence for this one.
    const auto ending = _narrativeModel;
    if (!ending) return;
    // If closing runs the scene's OnExit at once, the sequence has already ended there and the
    // last line does nothing.
    if (ending->isOpen) tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(CurrentScene());
    // A scene that is still loading will find that its sequence is over, and close unseen.
    if (_narrativeModel == ending) OnNarrativeClosed();
}

void NarrativeManager::OnNarrativeClosed() {
    // Needs a current sequence. It is cleared before anything is announced, so a listener that
    // starts another sequence finds the place free and this one can't end twice.
    Narrative& ended = *std::exchange(_narrativeModel, nullptr)->Config;
    if (const auto* box = dynamic_cast<const GodBoxData*>(&ended)) {
        ToggleFTUEBlocker(box->KeepInputBlocked);
        ToggleDarkOverlay(box->KeepDarkOverlay);
        CountGodBox(*box);
    } else {
        player::PlayerProfile::Instance()->IncrementTriggerTimesSeen(ended.NarrativeID);
    }
    tools::CallEvent(tools::GameEvents::OnNarrativeEnded, tools::NarrativeEventParams(ended.NarrativeID));
    ended.NotifyTriggerFinished();
}

// Boxes gather in _ftueSegment until one listed in GodboxSegments closes, then all are counted and
// saved together. If only C is listed, closing A and B counts nothing, and closing C counts all
// three.
void NarrativeManager::CountGodBox(const GodBoxData& box) {
    _ftueSegment.insert(box.NarrativeID);
    if (std::ranges::count(shell::GameConfig::GodBoxConfig().GodboxSegments, box.NarrativeID) == 0) return;

    player::PlayerProfile& profile = *player::PlayerProfile::Instance();
    for (const std::string& id : std::exchange(_ftueSegment, {})) profile.IncrementTriggerTimesSeen(id, false);
    profile.PartialSave("_triggersCounter");
}

// Pop-ups go with their main scene without being told.
void NarrativeManager::OnSceneClosing(const tools::ManagedScene& scene) {
    const auto main = tools::SceneFlowHandler::MainScene();
    if (!main || main->Root != scene.Root || !_narrativeModel || !_narrativeModel->isOpen) return;

    FinishNarrative();
    // A sequence started by that ending keeps its own blocker and overlay. Otherwise both are
    // lifted, even if the closed box asked to keep them.
    if (IsShowingNarrative()) return;
    ToggleFTUEBlocker(false);
    ToggleDarkOverlay(false);
}

void NarrativeManager::ToggleFTUEBlocker(bool blocked) {
    _curtain->SetBlocking(blocked);
    building::InputManager& input = *building::InputManager::Instance();
    blocked ? input.DeactivateInput(false) : input.ActivateInput();
}

void NarrativeManager::ToggleDarkOverlay(bool dark) {
    _curtain->SetDark(dark);
}

}  // namespace progression
