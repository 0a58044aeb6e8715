#include "support/Newcomer.h"

#include <QtQuick/private/qquicktext_p.h>
#include <array>
#include <ranges>

#include "engine/assets/Scenes.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/widgets/SceneFrame.h"
#include "engine/widgets/ScrollView.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxElement.h"
#include "progression/tutorial/GodBoxElementsManager.h"
#include "progression/tutorial/GodBoxMark.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "progression/tutorial/ReadingMap.h"
#include "shell/config/GameConfig.h"
#include "support/Navigation.h"
#include "support/Veteran.h"

namespace support {

void Newcomer::PlayTheTutorial(const std::function<void(const std::string&)>& onNewSequence) {
    Play([] { return shell::GameConfig::GodBoxConfig().HasSeenLastFTUE(); }, onNewSequence);
}

void Newcomer::PlayTheTutorialUntil(const std::function<bool()>& stop) {
    Play(
        [&] {
            if (shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) throw DriverError("The tutorial ended first");
            return stop();
        },
        {});
}

void Newcomer::Play(const std::function<bool()>& stop, const std::function<void(const std::string&)>& onNewSequence) {
    constexpr double kPause = 0.4;
    constexpr double kPatience = 90;
    std::string latest = "the start";
    for (double idle = 0; !stop(); idle += kPause) {
        if (idle > kPatience) throw Stranded(_game, "after " + latest);
        _game.Wait(kPause);
        if (stop()) return;
        // A box is looked at each time it shows, as on a later visit to its screen, where it may lie otherwise.
        const auto* sequence = Shown();
        if (sequence && (ShowingScene() != _looked || sequence->NarrativeID != _lookedAt)) {
            _looked = ShowingScene();
            _lookedAt = sequence->NarrativeID;
            const bool isNew = seen.insert(sequence->NarrativeID).second;
            if (isNew) latest = sequence->NarrativeID;
            _game.Wait(kPause);
            CheckElementsOnScreen(*sequence);
            if (isNew && onNewSequence) onNewSequence(latest);
        }
        if (Act()) idle = 0;
    }
}

void Newcomer::PressPlay() {
    PassFirstScreens(_game);
    // Rewards that were on their way when the game last ended are announced and shown over the title screen.
    _game.Until(
        [&] {
            _game.Wait(0.4);
            return !TapAny(_game, {"NotificationPopUp/ok", "continue", "pack"}) && _game.CanTap("play");
        },
        "the Play button");
    _game.Tap("play");
}

QQuickItem* Newcomer::ShowingScene() {
    QQuickItem* box = engine::Scenes::Find("GodBoxScene");
    return box ? box : engine::Scenes::Find("NarrativeScene");
}

const progression::Narrative* Newcomer::Shown() const {
    const bool open = _game.HasScene("GodBoxScene") || _game.HasScene("NarrativeScene");
    return open ? progression::NarrativeManager::Instance()->CurrentNarrative() : nullptr;
}

// Found here apart from the tutorial's own reading of the screen, which places the line by them.
std::vector<QRectF> Newcomer::KeptInSight() {
    const QRectF stage(QPointF(), engine::Stage::Size());
    const std::vector<std::string> names = engine::Scenes::LoadedNames();
    std::vector<QRectF> kept;
    for (auto name = names.begin(); name != names.end(); ++name) {
        QQuickItem* scene = engine::Scenes::Find(*name);
        const auto hides = [](const std::string& later) {
            QQuickItem* over = engine::Scenes::Find(later);
            return over && std::ranges::any_of(engine::SceneFrame::In(*over), [](const engine::SceneFrame* frame) {
                       return frame->HidesBelow(*engine::Stage::Root());
                   });
        };
        if (!scene || std::any_of(std::next(name), names.end(), hides)) continue;
        for (const auto* element : engine::FindAllInChildren<progression::GodBoxElement>(scene)) {
            if (!element->KeptInSight() || !element->isVisible()) continue;
            const QQuickItem& shown = *element->parentItem();
            const auto* text = qobject_cast<const QQuickText*>(&shown);
            const QRectF place =
                shown.mapRectToItem(engine::Stage::Root(), text ? text->boundingRect() : shown.boundingRect()) & stage;
            if (!place.isEmpty()) kept.push_back(place);
        }
    }
    return kept;
}

// A hand bounces towards its target and away, and is looked at wherever it goes: the drawn game catches it anywhere
// on its way, while a journey, which draws nothing, holds it still where it rests.
std::vector<QRectF> Newcomer::HandsOnStage() {
    std::vector<QRectF> hands;
    for (const QQuickItem* item : VisibleItems("tutorialMark")) {
        const auto* mark = qobject_cast<const progression::GodBoxMark*>(item);
        if (const auto hand = mark ? mark->HandOnStage() : std::nullopt) hands.push_back(*hand);
    }
    return hands;
}

void Newcomer::CheckElementsOnScreen(const progression::Narrative& sequence) const {
    const auto* box = dynamic_cast<const progression::GodBoxData*>(&sequence);
    if (!box) return;
    const auto marks = VisibleItems("tutorialMark");
    if (!box->GodBoxElements.empty() && marks.empty()) {
        throw DriverError(box->NarrativeID + " points at nothing that is on screen");
    }
    // What a box names without pointing at it is what its line speaks of, and must be there to be kept in sight: on
    // the stage, and of some size, as a student in a room is where the room shows her.
    const QRectF stage(QPointF(), engine::Stage::Size());
    for (const progression::GodBoxElementData& named : box->GodBoxElements) {
        if (named.ShowPointer || named.ShowHighlight) continue;
        const auto* element = progression::GodBoxElementsManager::GetGodBoxElement(named.GodBoxElement);
        const auto showsIt = [&](const QQuickItem* item) {
            const auto* mark = qobject_cast<const progression::GodBoxMark*>(item);
            const QRectF place = item->mapRectToItem(engine::Stage::Root(), item->boundingRect()) & stage;
            return element && mark && mark->Element() == element && place.width() >= 1 && place.height() >= 1;
        };
        if (std::ranges::none_of(marks, showsIt)) {
            throw DriverError(
                fmt::format("{} speaks of {}, which is not on screen", box->NarrativeID, named.GodBoxElement));
        }
    }
    CheckLineLeavesInSight(*box);
}

// The line may hide a little of what it speaks of, where nothing else is left to hide, but nothing of what it points
// at.
void Newcomer::CheckLineLeavesInSight(const progression::GodBoxData& box) const {
    constexpr double kMostHidden = 0.1;
    const auto onStage = [](const QQuickItem* item) {
        return item->mapRectToItem(engine::Stage::Root(), item->boundingRect());
    };
    if (box.NarrativeSteps.empty() || box.UseBigNarrative) return;
    const auto lines = VisibleItems("dialogue");
    if (lines.empty()) throw DriverError(fmt::format("{} has a line, which is not on screen", box.NarrativeID));
    // The speaker and the name stand out above the plate, and hide as much as it does.
    using Line = std::array<QRectF, 2>;
    QQuickItem& dialogue = *lines.front();
    const Line line{onStage(&dialogue),
                    dialogue.mapRectToItem(engine::Stage::Root(), progression::DrawnAbove(dialogue))};
    const auto intersects = [](const Line& at, const QRectF& place) {
        return std::ranges::any_of(at, [&](const QRectF& part) { return part.intersects(place); });
    };
    const auto hidden = [](const Line& at, const QRectF& place) {
        double area = 0;
        for (const QRectF& part : at) {
            const QRectF both = part & place;
            if (!both.isEmpty()) area += both.width() * both.height();
        }
        return area / (place.width() * place.height());
    };
    const auto fail = [&](const std::string& what) {
        throw DriverError(fmt::format("The line of {} hides {}", box.NarrativeID, what));
    };

    std::vector<QRectF> spokenOf;
    std::vector<QRectF> touched;
    for (const QQuickItem* item : VisibleItems("tutorialMark")) {
        const auto* mark = qobject_cast<const progression::GodBoxMark*>(item);
        if (mark && !mark->Points()) spokenOf.push_back(onStage(item));
        if (mark && mark->Points()) {
            touched.push_back(onStage(item));
            if (intersects(line, touched.back())) fail("what it points at");
        }
        // Pointed at in a list, the entry that holds it is pointed at with it: the card of a button.
        auto* list = mark && mark->Points() ? engine::FindInParents<engine::ScrollView>(mark->Element()) : nullptr;
        if (const QQuickItem* entry = list ? list->EntryOf(mark->Element()) : nullptr) {
            touched.push_back(onStage(entry) & onStage(list));
            if (intersects(line, touched.back())) {
                fail(fmt::format("the {} that holds what it points at", entry->metaObject()->className()));
            }
        }
    }
    for (const QRectF& hand : HandsOnStage()) {
        touched.push_back(hand);
        if (intersects(line, hand)) fail("its hand");
    }
    const QQuickItem* tutorial = engine::Scenes::Find("GodBoxScene");
    std::ranges::copy(progression::ReadingMap::Of(*engine::Stage::Root(), nullptr, {tutorial}).subjects |
                          std::views::transform(&progression::ReadingMap::Text::place),
                      std::back_inserter(spokenOf));
    std::ranges::copy(KeptInSight(), std::back_inserter(spokenOf));
    for (const QRectF& subject : spokenOf) {
        if (hidden(line, subject) > kMostHidden) {
            fail(fmt::format("{:.0f} % of what it speaks of, at {},{} {}x{}", 100 * hidden(line, subject), subject.x(),
                             subject.y(), subject.width(), subject.height()));
        }
    }
    // Nor a button of the screen in front that it could hide whole, a tab, a counter or an "i", where the other half
    // of the screen would have left everything in sight: those are taken in at a glance, and missed whole.
    const std::vector<QRectF> controls = progression::ReadingMap::Of(*engine::Stage::Root(), FrontScreen(), {tutorial})
                                             .ControlsWithin(line.front().size());
    const QRectF stage(QPointF(), engine::Stage::Size());
    const auto leavesAllInSight = [&](const Line& at) {
        const auto hides = [&](const QRectF& place) { return hidden(at, place) > kMostHidden; };
        return std::ranges::all_of(at, [&](const QRectF& part) { return part.isEmpty() || stage.contains(part); }) &&
               std::ranges::none_of(touched, [&](const QRectF& place) { return intersects(at, place); }) &&
               std::ranges::none_of(spokenOf, hides) && std::ranges::none_of(controls, hides);
    };
    const auto movedBy = [&](QPointF by) { return Line{line[0].translated(by), line[1].translated(by)}; };
    const QPointF across(stage.width() - 2 * line[0].x() - line[0].width(), 0);
    const QPointF down(0, stage.height() - 2 * line[0].y() - line[0].height());
    for (const QRectF& control : controls) {
        if (hidden(line, control) <= kMostHidden) continue;
        for (const QPointF by : {across, down, across + down}) {
            if (!leavesAllInSight(movedBy(by))) continue;
            const QRectF other = movedBy(by).front();
            fail(fmt::format(
                "{:.0f} % of a button or a bar at {},{} {}x{}, where the other half of the screen, at {},{}, "
                "leaves everything in sight",
                100 * hidden(line, control), control.x(), control.y(), control.width(), control.height(), other.x(),
                other.y()));
        }
    }
    CheckHandLeavesInSight(box, spokenOf);
}

// The hand rests beside what it points at: it hides no more than a sliver of any words in sight, those of its target
// too, nor of what the line speaks of.
void Newcomer::CheckHandLeavesInSight(const progression::GodBoxData& box, const std::vector<QRectF>& spokenOf) const {
    constexpr double kMostHidden = 0.1;
    const auto onStage = [](const QQuickItem* item) {
        return item->mapRectToItem(engine::Stage::Root(), item->boundingRect());
    };
    // The words of the screen in front, which the tutorial reads in full; it may hide some of those behind.
    const QQuickItem* tutorial = engine::Scenes::Find("GodBoxScene");
    std::vector<QRectF> inSight = spokenOf;
    for (const auto& text : progression::ReadingMap::Of(*engine::Stage::Root(), FrontScreen(), {tutorial}).texts) {
        if (text.weight >= 1) inSight.push_back(text.place);
    }
    // What the hand points at, it touches.
    std::vector<QRectF> pointedAt;
    for (const QQuickItem* item : VisibleItems("tutorialMark")) {
        const auto* mark = qobject_cast<const progression::GodBoxMark*>(item);
        if (mark && mark->Points()) pointedAt.push_back(onStage(item));
    }
    std::erase_if(inSight, [&](const QRectF& place) {
        return std::ranges::any_of(pointedAt, [&](const QRectF& target) { return target.contains(place.center()); });
    });
    for (const QRectF& hand : HandsOnStage()) {
        for (const QRectF& place : inSight) {
            const QRectF both = hand & place;
            const double hidden = both.isEmpty() ? 0 : both.width() * both.height() / (place.width() * place.height());
            if (hidden > kMostHidden) {
                throw DriverError(fmt::format("The hand of {} hides {:.0f} % of what is to be read at {},{} {}x{}",
                                              box.NarrativeID, 100 * hidden, place.x(), place.y(), place.width(),
                                              place.height()));
            }
        }
    }
}

QQuickItem* Newcomer::FrontScreen() {
    QQuickItem* front = nullptr;
    for (const std::string& name : engine::Scenes::LoadedNames()) {
        if (name != "GodBoxScene" && name != "NarrativeScene") front = engine::Scenes::Find(name);
    }
    return front;
}

bool Newcomer::Act() {
    if (TapAny(_game, {"tutorialTarget", "nextLine", "closeCardInfo"})) return true;
    if (const auto* sequence = Shown()) {
        if (sequence->NarrativeID != "Ftue.CardInfo") return false;
        if (!readsCards) return PlayRound(_game);
        _game.Hold("card.regenerate", 1.5);
        return true;
    }
    if (_game.CanTap("nameField")) {
        _game.Tap("nameField");
        _game.Type("Newcomer");
        _game.Tap("PlayerNamePopUp/confirm");
        return true;
    }
    if (_game.HasScene("ChampionshipScene") && _game.CanTap("accept")) return PlayRound(_game);
    if (TapAny(_game, {"showResults", "skipAdvert", "continue", "stampsContinue", "declineCoupon", "startMiniGame",
                       "tallyContinue", "pack", "claim", "completeChapter"})) {
        return true;
    }
    if (_game.HasScene("QTEScene_CardGenerator")) return TapAny(_game, {"cancel"});  // No advert for a fumbled kata.
    const std::string top = _game.Scenes().back();
    return (top == "MissionsScene" && TapAny(_game, {"back"})) ||
           (top == "CardLevelUpInfo" && TapAny(_game, {"close"}));
}

}  // namespace support
