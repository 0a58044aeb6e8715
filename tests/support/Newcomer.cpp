#include "support/Newcomer.h"

#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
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
        if (const auto* sequence = Shown(); sequence && seen.insert(sequence->NarrativeID).second) {
            latest = sequence->NarrativeID;
            _game.Wait(kPause);
            CheckElementsOnScreen(*sequence);
            if (onNewSequence) onNewSequence(latest);
        }
        if (Act()) idle = 0;
    }
}

void Newcomer::PressPlay() {
    PassFirstScreens(_game);
    _game.Tap("play");
}

const progression::Narrative* Newcomer::Shown() const {
    const bool open = _game.HasScene("GodBoxScene") || _game.HasScene("NarrativeScene");
    return open ? progression::NarrativeManager::Instance()->CurrentNarrative() : nullptr;
}

void Newcomer::CheckElementsOnScreen(const progression::Narrative& sequence) const {
    const auto* box = dynamic_cast<const progression::GodBoxData*>(&sequence);
    if (box && !box->GodBoxElements.empty() && !_game.IsShown("tutorialMark")) {
        throw DriverError(box->NarrativeID + " points at nothing that is on screen");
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
