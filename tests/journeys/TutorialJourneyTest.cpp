#include <gtest/gtest.h>
#include <set>

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Driver.h"
#include "support/Veteran.h"

namespace progression {

namespace {

/// A new player who never looks for anything: they touch what the tutorial points at and, when it points at nothing,
/// the main action of the screen in front of them. On the home screen and in the building they do nothing by
/// themselves.
class Newcomer {
public:
    explicit Newcomer(support::Driver& game) : _game(game) { PressPlay(); }

    /// `onNewSequence` hears of each story scene and god box the first time that it is on screen.
    void PlayTheTutorial(const std::function<void(const std::string&)>& onNewSequence = {}) {
        constexpr double kPause = 0.4;
        constexpr double kPatience = 90;
        for (double idle = 0; !shell::GameConfig::GodBoxConfig().HasSeenLastFTUE(); idle += kPause) {
            ASSERT_LT(idle, kPatience) << "stranded after " << _latest << " in "
                                       << testing::PrintToString(_game.Scenes());
            _game.Wait(kPause);
            if (const Narrative* sequence = Shown(); sequence && seen.insert(sequence->NarrativeID).second) {
                _latest = sequence->NarrativeID;
                _game.Wait(kPause);
                ExpectElementsOnScreen(*sequence);
                if (onNewSequence) onNewSequence(_latest);
            }
            if (Act()) idle = 0;
        }
    }

    void PressPlay() {
        support::PassFirstScreens(_game);
        _game.Tap("play");
    }

    std::set<std::string> seen;
    /// False plays on when told to hold a card, the one lesson that leaves the screen free.
    bool readsCards = true;

private:
    const Narrative* Shown() const {
        const bool open = _game.HasScene("GodBoxScene") || _game.HasScene("NarrativeScene");
        return open ? NarrativeManager::Instance()->CurrentNarrative() : nullptr;
    }

    void ExpectElementsOnScreen(const Narrative& sequence) const {
        const auto* box = dynamic_cast<const GodBoxData*>(&sequence);
        if (!box || box->GodBoxElements.empty()) return;
        EXPECT_TRUE(_game.IsShown("tutorialMark")) << box->NarrativeID << " points at nothing that is on screen";
    }

    bool TapAny(std::initializer_list<const char*> names) {
        const auto name = std::ranges::find_if(names, [this](const char* each) { return _game.CanTap(each); });
        if (name != names.end()) _game.Tap(*name);
        return name != names.end();
    }

    bool Act() {
        if (TapAny({"tutorialTarget", "nextLine", "closeCardInfo"})) return true;
        if (const Narrative* sequence = Shown()) {
            if (sequence->NarrativeID != "Ftue.CardInfo") return false;
            if (!readsCards) return support::PlayRound(_game);
            _game.Hold("card.regenerate", 1.5);
            return true;
        }
        if (_game.CanTap("nameField")) {
            _game.Tap("nameField");
            _game.Type("Newcomer");
            _game.Tap("PlayerNamePopUp/confirm");
            return true;
        }
        if (_game.HasScene("ChampionshipScene") && _game.CanTap("accept")) return support::PlayRound(_game);
        if (TapAny({"showResults", "skipAdvert", "continue", "stampsContinue", "declineCoupon", "startMiniGame",
                    "tallyContinue", "pack", "claim", "completeChapter"})) {
            return true;
        }
        if (_game.HasScene("QTEScene_CardGenerator")) return TapAny({"cancel"});  // No advert for a fumbled kata.
        const std::string top = _game.Scenes().back();
        return (top == "MissionsScene" && TapAny({"back"})) || (top == "CardLevelUpInfo" && TapAny({"close"}));
    }

    support::Driver& _game;
    std::string _latest = "the start";
};

void ExpectAtTheLake(support::Driver& game) {
    game.Wait(1);
    EXPECT_TRUE(game.HasScene("BuildingScene"));
    EXPECT_EQ(player::VZProfile::Instance()->CurrentDojo(), player::StaffDojo::SorelDo);
    EXPECT_TRUE(MissionsManager::Instance()->IsChapterComplete(player::StaffDojo::VantorZel, 0));
    EXPECT_TRUE(shell::GameConfig::GodBoxConfig().HasSeenAllFTUE());
}

TEST(Tutorial, LeadsANewPlayerFromTheFirstLaunchToTheSecondDojo) {
    support::Driver game;
    Newcomer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PlayTheTutorial());

    ExpectAtTheLake(game);
    EXPECT_EQ(player::PlayerProfile::Instance()->TriggersCounter()["LastFTUE"], 1);
    for (const char* id :
         {"Story.FirstBout", "Story.Prologue", "Ftue.WildCards", "Ftue.Kata", "Story.Vantor.C01.Ending"}) {
        EXPECT_TRUE(player.seen.contains(id)) << id;
    }
}

TEST(Tutorial, NeverStrandsAPlayerWhoRestartsAtEveryStep) {
    support::Driver game;
    Newcomer player(game);
    player.readsCards = false;
    ASSERT_NO_FATAL_FAILURE(player.PlayTheTutorial([&](const std::string&) {
        game.Restart(5);
        player.PressPlay();
    }));
    ExpectAtTheLake(game);
}

}  // namespace

}  // namespace progression
