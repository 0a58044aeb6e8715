#include "support/Newcomer.h"

#include <ranges>

#include "engine/assets/Scenes.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "progression/narrative/NarrativeManager.h"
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
    const QRectF line = onStage(lines.front());
    const auto hidden = [&](const QRectF& place) {
        const QRectF both = line & place;
        return both.isEmpty() ? 0 : both.width() * both.height() / (place.width() * place.height());
    };
    const auto fail = [&](const std::string& what) {
        throw DriverError(fmt::format("The line of {} hides {}", box.NarrativeID, what));
    };

    std::vector<QRectF> spokenOf;
    for (const QQuickItem* item : VisibleItems("tutorialMark")) {
        const auto* mark = qobject_cast<const progression::GodBoxMark*>(item);
        if (mark && !mark->Points()) spokenOf.push_back(onStage(item));
        if (mark && mark->Points() && line.intersects(onStage(item))) fail("what it points at");
        // Pointed at in a list, the entry that holds it is pointed at with it: the card of a button.
        auto* list = mark && mark->Points() ? engine::FindInParents<engine::ScrollView>(mark->Element()) : nullptr;
        if (const QQuickItem* entry = list ? list->EntryOf(mark->Element()) : nullptr;
            entry && line.intersects(onStage(entry) & onStage(list))) {
            fail(fmt::format("the {} that holds what it points at", entry->metaObject()->className()));
        }
    }
    for (const QQuickItem* hand : VisibleItems("tutorialPointer")) {
        if (line.intersects(onStage(hand))) fail("its hand");
    }
    const QQuickItem* tutorial = engine::Scenes::Find("GodBoxScene");
    std::ranges::copy(progression::ReadingMap::Of(*engine::Stage::Root(), nullptr, {tutorial}).subjects |
                          std::views::transform(&progression::ReadingMap::Text::place),
                      std::back_inserter(spokenOf));
    for (const QRectF& subject : spokenOf) {
        if (hidden(subject) > kMostHidden) {
            fail(fmt::format("{:.0f} % of what it speaks of, at {},{} {}x{}", 100 * hidden(subject), subject.x(),
                             subject.y(), subject.width(), subject.height()));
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
    const QQuickItem* front = nullptr;
    for (const std::string& name : engine::Scenes::LoadedNames()) {
        if (name != "GodBoxScene" && name != "NarrativeScene") front = engine::Scenes::Find(name);
    }
    std::vector<QRectF> inSight = spokenOf;
    for (const auto& text : progression::ReadingMap::Of(*engine::Stage::Root(), front, {tutorial}).texts) {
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
    for (const QQuickItem* item : VisibleItems("tutorialPointer")) {
        const QRectF hand = onStage(item);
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
