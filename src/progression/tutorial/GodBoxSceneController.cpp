#include "progression/tutorial/GodBoxSceneController.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>

#include "building/input/InputManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxElementsManager.h"
#include "progression/tutorial/TutorialCurtain.h"
#include "tools/events/EventsManager.h"
#include "tools/widgets/UIMessageHandler.h"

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
        mark->OnTapped.Subscribe(this, &GodBoxSceneController::OnMarkTapped);
    }
}

// The marked button has acted on the tap already, so a box on its last line ends with it, even while that line is
// still coming in. Left up, it would let the player press the button a second time.
void GodBoxSceneController::OnMarkTapped() {
    if (!IsCurrent()) return;
    if (!OnLastStep()) return PlayNextStep();
    for (GodBoxMark* mark : _marks) mark->Release();
    NarrativeManager::Instance()->FinishNarrative();
}

void GodBoxSceneController::PostInitialization() {
    if (IsCurrent()) building::InputManager::Instance()->ActivateInput();
    NarrativeSceneController::PostInitialization();
}

void GodBoxSceneController::LateUpdate() {
    if (!Model() || !IsCurrent()) return;
    // A line about a screen that has closed no longer applies: it goes with that screen.
    if (!Box().EndTrigger && !_marks.empty() && std::ranges::all_of(_marks, &GodBoxMark::ScreenClosed)) {
        return NarrativeManager::Instance()->FinishNarrative();
    }
    FollowMarks();
}

// Decided anew each frame: should the button that the box waits for go away, any tap advances it.
void GodBoxSceneController::FollowMarks() {
    constexpr int kRethinkEvery = 8;
    constexpr qreal kClearance = 24;  // Beyond the highlight's frame.
    const bool rethink = --_framesToRethink <= 0;
    const QRectF stage(QPointF(), engine::Stage::Size());
    ReadingMap map;
    if (rethink) {
        _framesToRethink = kRethinkEvery;
        map = ReadingMap::Of(*engine::Stage::Root(), FrontScreen(), {this, tools::UIMessageHandler::Instance()});
    }

    std::vector<QRectF> openings;
    QRectF marked;
    for (GodBoxMark* mark : _marks) {
        mark->Follow();
        if (!mark->isVisible()) continue;
        const QRectF place(mark->position(), mark->size());
        marked |= place;
        if (mark->IsInFront()) openings.push_back(place);
        if (!rethink) continue;
        mark->PlaceHand(map, stage);
        if (!mark->Points()) {
            map.subjects.push_back({place, ReadingMap::kSubject});
            continue;
        }
        map.keepClear.push_back(place.adjusted(-kClearance, -kClearance, kClearance, kClearance));
        // What the player chooses among is read with what is pointed at, and the entry that holds it, as the card of
        // a button that the hand touches, is in sight with it.
        if (auto* list = engine::FindInParents<engine::ScrollView>(mark->Element())) {
            const QRectF shown = list->mapRectToItem(engine::Stage::Root(), list->boundingRect());
            if (KeepsInSight(shown, stage)) map.subjects.push_back({shown, ReadingMap::kSubject});
            if (const QQuickItem* entry = list->EntryOf(mark->Element())) {
                map.keepClear.push_back(entry->mapRectToItem(engine::Stage::Root(), entry->boundingRect()) & shown);
            }
        }
        if (const auto hand = mark->HandOnStage()) map.keepClear.push_back(*hand);
    }
    NarrativeManager::Instance()->Curtain().Shade().SetOpenings(std::move(openings));
    setProperty("markedArea", marked);
    if (rethink) PlaceDialogue(map, stage);

    const bool anyTapAdvances = !Box().EndTrigger && std::ranges::none_of(_marks, &GodBoxMark::OffersButton);
    _frontOverlay->setVisible(anyTapAdvances);
    if (Dialogue()) Dialogue()->ToggleTapToContinue(anyTapAdvances);
}

// A list that fills much of the screen leaves the line no room beside it, and a sliver of its area is the heads of a
// row of its entries: those are read as the rest of the screen is, by their words.
bool GodBoxSceneController::KeepsInSight(const QRectF& list, const QRectF& stage) {
    constexpr double kMostOfStage = 0.25;
    return list.width() * list.height() <= kMostOfStage * stage.width() * stage.height();
}

void GodBoxSceneController::PlaceDialogue(const ReadingMap& map, const QRectF& stage) {
    // Clear of the screen's top edge and of its bottom edge, where the tutorial's line has always kept.
    constexpr qreal kTop = 76;
    constexpr qreal kBottom = 36;
    // A narrower plate fits beside a pop-up's columns, but wraps its line more: it is taken only to hide less. The
    // narrowest that still holds the whole line fits beside a panel.
    constexpr qreal kNarrower = 300;
    constexpr double kNarrowerHandicap = 0.3;
    constexpr qreal kLeast = 600;
    constexpr qreal kNarrowingStep = 40;
    constexpr double kNarrowestHandicap = 0.6;
    NarrativeDialogueController* dialogue = Dialogue();
    if (!dialogue || Box().UseBigNarrative) return;

    // The speaker and the name stand out above the plate, on the speaker's side, and hide as much as it does; the
    // rest of the band above the plate hides nothing.
    const qreal fullWidth = dialogue->FullWidth();
    const qreal shownWidth = dialogue->width();
    const QRectF drawnAbove = DrawnAbove(*dialogue);
    const bool standsOnRight = drawnAbove.center().x() > shownWidth / 2;
    const auto plated = [&](QRectF plate) {
        const QRectF above =
            drawnAbove.isEmpty()
                ? QRectF()
                : drawnAbove.translated(plate.topLeft() + QPointF(standsOnRight ? plate.width() - shownWidth : 0, 0));
        return Candidate{plate, 0, above};
    };
    const QSizeF plate(fullWidth, dialogue->height());
    qreal narrowestWidth = fullWidth - kNarrower;
    while (narrowestWidth - kNarrowingStep >= kLeast && HoldsLine(*dialogue, narrowestWidth - kNarrowingStep)) {
        narrowestWidth -= kNarrowingStep;
    }
    const QPointF holder = dialogue->parentItem()->mapToItem(engine::Stage::Root(), QPointF());
    const QPointF preferredAt(holder.x() + (dialogue->parentItem()->width() - fullWidth) / 2,
                              holder.y() + dialogue->PreferredY());
    const Candidate preferred = plated({preferredAt, plate});
    Candidate current =
        plated({dialogue->Placed() ? dialogue->Place() : preferredAt, QSizeF(shownWidth, plate.height())});
    current.handicap = shownWidth <= narrowestWidth ? kNarrowestHandicap
                       : shownWidth < fullWidth     ? kNarrowerHandicap
                                                    : 0;

    // Past the words it hides, what counts most is a button hidden whole, which no other word tells of.
    constexpr double kControl = 4;
    ReadingMap weighed = map;
    weighed.controlWeight = kControl;

    // Clear of the top edge with what stands out above the plate.
    const QRectF area = stage.adjusted(0, kTop + std::max(0.0, -drawnAbove.top()), 0, -kBottom);
    std::vector<Candidate> places;
    const auto addPlaces = [&](qreal width, double handicap) {
        for (const Candidate& place : BoxPlaces({width, plate.height()}, area, handicap)) {
            Candidate candidate = plated(place.place);
            candidate.handicap = handicap;
            places.push_back(candidate);
        }
    };
    addPlaces(fullWidth, 0);
    addPlaces(fullWidth - kNarrower, kNarrowerHandicap);
    if (narrowestWidth < fullWidth - kNarrower) addPlaces(narrowestWidth, kNarrowestHandicap);
    const auto distance = [&](const Candidate& place) {
        return QLineF(place.place.center(), preferred.place.center()).length();
    };
    std::ranges::stable_sort(places, {}, distance);
    places.insert(places.begin(), {current, preferred});
    const Candidate& chosen = places.at(LeastCovering(weighed, stage, places));
    dialogue->PlaceAt(chosen.place.topLeft(), chosen.place.width());
    tools::UIMessageHandler::KeepClearOf(chosen.place | chosen.above);
}

bool GodBoxSceneController::HoldsLine(const NarrativeDialogueController& dialogue, qreal width) {
    const engine::Label& line = dialogue.Line();
    const qreal lineWidth = line.width() - (dialogue.width() - width);
    if (lineWidth <= 0) return false;
    const QRectF needed =
        QFontMetricsF(line.font()).boundingRect(QRectF(0, 0, lineWidth, 1e6), Qt::TextWordWrap, line.text());
    return needed.height() <= line.height();
}

QQuickItem* GodBoxSceneController::FrontScreen() const {
    const std::vector<std::string> names = engine::Scenes::LoadedNames();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        QQuickItem* scene = engine::Scenes::Find(*name);
        if (scene && scene != this && !qobject_cast<NarrativeSceneController*>(scene)) return scene;
    }
    return nullptr;
}

engine::Routine GodBoxSceneController::AdvanceOnEndEvent() {
    co_await engine::While([this] { return Dialogue() && Dialogue()->InAnimation(); });
    PlayNextStep();
    tools::EventsManager::Instance()->NotifyTriggerFinished(*_endTrigger);
}

void GodBoxSceneController::OnExit() {
    StopAllCoroutines();
    tools::UIMessageHandler::KeepClearOf({});
    for (GodBoxMark* mark : _marks) mark->Release();
    if (IsCurrent()) NarrativeManager::Instance()->Curtain().Shade().SetOpenings({});
    if (_endTrigger) _endTrigger->UnSubscribeTrigger();

    NarrativeSceneController::OnExit();
    // An end event may still be waiting for a change of speaker to finish.
    if (_endTrigger) tools::EventsManager::Instance()->NotifyTriggerFinished(*_endTrigger);
}

}  // namespace progression
