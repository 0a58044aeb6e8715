#include "progression/tutorial/GodBoxSceneController.h"

#include <algorithm>

#include "building/input/InputManager.h"
#include "engine/assets/Assets.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxElementsManager.h"
#include "progression/tutorial/TutorialCurtain.h"
#include "tools/events/EventsManager.h"

namespace progression {

void GodBoxSceneController::Present() {
    NarrativeManager& manager = *NarrativeManager::Instance();
    manager.ToggleDarkOverlay(Box().UseDarkOverlay);
    NarrativeSceneController::Present();
    if (!IsCurrent()) return;

    for (const GodBoxElementData& data : Box().GodBoxElements) ShowElement(data);
    FollowMarks();

    _endTrigger = Box().EndTrigger;
    if (_endTrigger) {
        _endTrigger->OnTrigger = [this](const auto&) { StartCoroutine(AdvanceOnEndEvent()); };
        _endTrigger->SubscribeTrigger();
    }
    manager.ToggleFTUEBlocker(!Box().HideOverlay);
}

void GodBoxSceneController::ShowElement(const GodBoxElementData& data) {
    GodBoxElement* element = GodBoxElementsManager::GetGodBoxElement(data.GodBoxElement);
    if (!element) return;

    GodBoxMark* mark = _marks.emplace_back(engine::Instantiate<GodBoxMark>(_markTemplate, _godBoxElementHolder));
    mark->Show(*element, data);
    if (!Box().EndTrigger && Box().closeGodboxOnClick) {
        mark->OnTapped.Subscribe(this, &GodBoxSceneController::PlayNextStep);
    }
}

void GodBoxSceneController::PostInitialization() {
    if (IsCurrent()) building::InputManager::Instance()->ActivateInput();
    NarrativeSceneController::PostInitialization();
}

void GodBoxSceneController::LateUpdate() {
    if (Model() && IsCurrent()) FollowMarks();
}

// Decided anew each frame: should the button that the box waits for go away, any tap advances it.
void GodBoxSceneController::FollowMarks() {
    std::vector<QRectF> openings;
    QRectF marked;
    for (GodBoxMark* mark : _marks) {
        mark->Follow();
        if (!mark->isVisible()) continue;
        const QRectF place(mark->position(), mark->size());
        marked |= place;
        if (mark->IsInFront()) openings.push_back(place);
    }
    NarrativeManager::Instance()->Curtain().Shade().SetOpenings(std::move(openings));
    setProperty("markedArea", marked);

    const bool anyTapAdvances = !Box().EndTrigger && std::ranges::none_of(_marks, &GodBoxMark::OffersButton);
    _frontOverlay->setVisible(anyTapAdvances);
    if (Dialogue()) Dialogue()->ToggleTapToContinue(anyTapAdvances);
}

engine::Routine GodBoxSceneController::AdvanceOnEndEvent() {
    co_await engine::While([this] { return Dialogue() && Dialogue()->InAnimation(); });
    PlayNextStep();
    tools::EventsManager::Instance()->NotifyTriggerFinished(*_endTrigger);
}

void GodBoxSceneController::OnExit() {
    StopAllCoroutines();
    for (GodBoxMark* mark : _marks) mark->Release();
    if (IsCurrent()) NarrativeManager::Instance()->Curtain().Shade().SetOpenings({});
    if (_endTrigger) _endTrigger->UnSubscribeTrigger();

    NarrativeSceneController::OnExit();
    // An end event may still be waiting for a change of speaker to finish.
    if (_endTrigger) tools::EventsManager::Instance()->NotifyTriggerFinished(*_endTrigger);
}

}  // namespace progression
