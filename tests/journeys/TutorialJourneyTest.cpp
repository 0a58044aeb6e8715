/*
 * Plays the tutorial as a newcomer and checks that a restart, a kill or a quit at awkward moments
 * neither strands the player nor loses or repeats a reward or a story. Most scenarios follow one
 * path: a Newcomer plays until a predicate holds, the run is ended there, and the tutorial goes on
 * in the same Driver, whose profile is then compared with what was noted before. The moments stand
 * in tables of a label and a predicate, and each entry gets a new Driver, so that no progress
 * carries over from one to the next.
 */
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "player/staff/StaffState.h"
#include "progression/missions/MissionsManager.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Navigation.h"
#include "support/Newcomer.h"
#include "support/Veteran.h"

namespace progression {

namespace {

// The state in which the tutorial leaves the player: in the building of SorelDo, with VantorZel's
// first chapter, index 0, complete and all tutorial boxes seen. The second of waiting lets the
// last scene change settle before the checks.
void ExpectAtTheLake(support::Driver& game) {
    game.Wait(1);
    EXPECT_TRUE(game.HasScene("BuildingScene"));
    EXPECT_EQ(player::VZProfile::Instance()->CurrentDojo(), player::StaffDojo::SorelDo);
    EXPECT_TRUE(MissionsManager::Instance()->IsChapterComplete(player::StaffDojo::VantorZel, 0));
    EXPECT_TRUE(shell::GameConfig::GodBoxConfig().HasSeenAllFTUE());
}

TEST(Tutorial, LeadsANewPlayerFromTheFirstLaunchToTheSecondDojo) {
    support::Driver game;
    support::Newcomer player(game);
    player.PlayTheTutorial();

    ExpectAtTheLake(game);
    // Exactly 1, so a last step that was counted twice fails here as well as one that was left
    // out.
    EXPECT_EQ(player::PlayerProfile::Instance()->TriggersCounter()["LastFTUE"], 1);
    for (const char* id :
         {"Story.FirstBout", "Story.Prologue", "Ftue.WildCards", "Ftue.Kata", "Story.Vantor.C01.Ending"}) {
        EXPECT_TRUE(player.seen.contains(id)) << id;
    }
}

TEST(Tutorial, NeverStrandsAPlayerWhoRestartsAtEveryStep) {
    support::Driver game;
    support::Newcomer player(game);
    player.readsCards = false;
    // The callback runs at the steps of the tutorial. After each restart it has to press play
    // itself, because the same Newcomer goes on and stands at the start screen again.
    player.PlayTheTutorial([&](const std::string&) {
        game.Restart(5);
        player.PressPlay();
    });
    ExpectAtTheLake(game);
}

/// Plays a first run as a newcomer does, and kills it between two frames once `due` holds.
void KillTheFirstRunWhen(support::Driver& game, const std::function<bool()>& due) {
    while (!due() && !support::AnswerFirstScreens(game)) game.Step();
    // The loop above ends either when `due` holds or when the first screens are answered. Only in
    // the second case does a Newcomer play on; in the first, the kill follows without another
    // frame.
    if (!due()) support::Newcomer(game).PlayTheTutorialUntil(due);
    game.Restart(5);
}

// The clock starts when this function is called, not when the predicate is first asked, so it has
// to be called right after the game has been launched.
std::function<bool()> SecondsAfterTheLaunch(double seconds) {
    return [seconds, launched = engine::Time::RealTime()] { return engine::Time::RealTime() - launched >= seconds; };
}

/// The first saved game is on the device from the frame in which it loads, and reaches the server only later.
std::function<bool()> FramesAfterTheFirstLoad(int frames) {
    // Remembers the frame in which the save is first seen as loaded and counts from there. With a
    // load seen at frame 100, 0 frames is due at once, and 3 frames is false at 102 and true from
    // 103 on. Until a manager exists and has loaded, it stays false.
    return [frames, loaded = std::optional<std::int64_t>()]() mutable {
        const auto* saves = player::SaveDataManager::Existing();
        if (!loaded && saves && saves->HasLoaded()) loaded = engine::Time::FrameCount();
        return loaded && engine::Time::FrameCount() - *loaded >= frames;
    };
}

// The gems of the tutorial come from its rewards alone; coins and energy also follow how its fights go.
TEST(Tutorial, GivesEachOfItsRewardsToAPlayerKilledAtAnyMomentOfTheFirstRun) {
    constexpr int kStartingGems = 60;
    constexpr int kGemsOfTheTutorial = 19;
    const struct {
        std::string moment;
        // Makes the predicate instead of being one. The table is built once, before the first
        // game, and a predicate made there would count its seconds from that moment for every
        // entry.
        std::function<std::function<bool()>()> due;
    } kills[] = {
        {"0.5 s after the launch", [] { return SecondsAfterTheLaunch(0.5); }},
        {"in the frame of the first load", [] { return FramesAfterTheFirstLoad(0); }},
        {"a frame after the first load", [] { return FramesAfterTheFirstLoad(1); }},
        {"three frames after the first load", [] { return FramesAfterTheFirstLoad(3); }},
        {"3 s after the launch", [] { return SecondsAfterTheLaunch(3); }},
        {"40 s after the launch", [] { return SecondsAfterTheLaunch(40); }},
        {"120 s after the launch", [] { return SecondsAfterTheLaunch(120); }},
        {"240 s after the launch", [] { return SecondsAfterTheLaunch(240); }},
    };
    for (const auto& [moment, due] : kills) {
        SCOPED_TRACE("killed " + moment);
        support::Driver game;
        // `due()` is called here, with the Driver just made, which starts this entry's own clock.
        KillTheFirstRunWhen(game, due());
        support::Newcomer player(game);
        player.PlayTheTutorial();
        ExpectAtTheLake(game);
        // The sum is 60 + 19 = 79. A reward lost to the kill leaves less, and one given again
        // after it leaves more.
        EXPECT_EQ(player::PlayerProfile::Instance()->HardCurrency(), kStartingGems + kGemsOfTheTutorial);
    }
}

// Stays true once the story or box has been counted, so it can also be asked long after the
// moment, as the checks after a restart do.
bool HasSeen(const std::string& id) {
    return player::PlayerProfile::Instance()->TriggersCounter()[id] > 0;
}

// True only while the narrative is the current one; with none on show the pointer is null and the
// answer is false.
bool Showing(const std::string& id) {
    const auto* shown = NarrativeManager::Instance()->CurrentNarrative();
    return shown && shown->NarrativeID == id;
}

// The first fight is counted as played when it ends, before the story that follows it is told.
TEST(Tutorial, TellsTheStoryAfterTheFirstFightToAPlayerKilledBeforeItsEnd) {
    const char* const stories[] = {"Story.FirstBout", "Story.Prologue"};
    const struct {
        std::string moment;
        std::function<bool(support::Driver&)> due;
    } kills[] = {
        {"as the first fight is counted", [](auto&) { return player::PlayerProfile::Instance()->PlayedFtueScenes(); }},
        {"during the story of the bout", [](auto&) { return Showing("Story.FirstBout"); }},
        {"while the name is asked for", [](auto& game) { return game.HasScene("PlayerNamePopUp"); }},
        {"during the prologue", [](auto&) { return Showing("Story.Prologue"); }},
        {"as the prologue ends", [](auto&) { return HasSeen("Story.Prologue"); }},
    };
    for (const auto& [moment, due] : kills) {
        SCOPED_TRACE("killed " + moment);
        support::Driver game;
        // Outlives the first Newcomer, whose own list ends with the block below. A story counts as
        // shown whether the player met it before the kill or after it.
        std::set<std::string> shown;
        {
            support::Newcomer player(game);
            player.PlayTheTutorialUntil([&] { return due(game); });
            shown = player.seen;
        }
        game.Restart(5);
        support::Newcomer player(game);
        // This box comes after both stories, so by then each of them has had its chance to be
        // told.
        player.PlayTheTutorialUntil([&] { return Showing("Ftue.GoFight"); });
        shown.insert(player.seen.begin(), player.seen.end());
        for (const char* story : stories) {
            EXPECT_TRUE(shown.contains(story)) << story;
            // A story cut off by the kill may be shown in both runs, yet it has to be counted
            // once.
            EXPECT_EQ(player::PlayerProfile::Instance()->TriggersCounter()[story], 1) << story;
        }
    }
}

TEST(Tutorial, CountsTheBoutAfterTheDeckWhenTheGameEndsOnItsResults) {
    const struct {
        const char* screen;
        std::function<bool(support::Driver&)> reached;
    } screens[] = {
        {"the verdict", [](support::Driver& game) { return game.CanTap("showResults"); }},
        {"the tally", [](support::Driver& game) { return game.HasScene("FightingTally"); }},
    };
    const struct {
        const char* way;
        // Closing asks the game to quit and gives it one frame to act on that before the restart;
        // a kill restarts with neither.
        std::function<void(support::Driver&)> end;
    } ends[] = {
        {"closed", [](support::Driver& game) { engine::Quit(), game.Step(), game.Restart(5); }},
        {"killed", [](support::Driver& game) { game.Restart(5); }},
    };
    for (const auto& [screen, reached] : screens) {
        for (const auto& [way, end] : ends) {
            SCOPED_TRACE(fmt::format("{} on {}", way, screen));
            support::Driver game;
            support::Newcomer player(game);
            // The deck's box has to be seen first, so that the results of an earlier fight do not
            // match `reached`.
            player.PlayTheTutorialUntil([&] { return HasSeen("Ftue.DeckDone") && reached(game); });
            // Noted while the results are still on show. Finding the same numbers after the
            // restart means that the fight's pay was already kept by then, and that it is not paid
            // again.
            const int coins = player::PlayerProfile::Instance()->SoftCurrency();
            const int xp = player::VZProfile::FindOwnedStaff("Tobiah")->XP;
            ASSERT_TRUE(HasSeen("Ftue.QuickPlayWon"));

            end(game);
            player.PressPlay();
            game.UntilScene("MainAccessScene");
            EXPECT_EQ(player::PlayerProfile::Instance()->SoftCurrency(), coins);
            EXPECT_EQ(player::VZProfile::FindOwnedStaff("Tobiah")->XP, xp);
            player.PlayTheTutorialUntil([&] {
                // Throwing stops the run as soon as a fight opens. Otherwise the Newcomer would
                // fight once more, reach the level-up after all and hide the mistake.
                if (game.HasScene("ChampionshipScene")) throw support::DriverError("Sent to fight again");
                return HasSeen("Ftue.LevelledUp");
            });
            EXPECT_TRUE(player.seen.contains("Ftue.LevelUp.Resume"));
            player.PlayTheTutorial();
            ExpectAtTheLake(game);
        }
    }
}

/// Plays a new player's first run to the quick fight after the deck, then that fight a frame at a time through its
/// verdict and its tally, until `due` holds of the frames played since the fight came on screen.
void PlayTheQuickFightUntil(support::Driver& game, const std::function<bool(std::int64_t)>& due) {
    // The Newcomer hands over as soon as the fight is on screen; from here on the loop plays the
    // fight, so that `due` is asked again after each round, tap or single frame.
    support::Newcomer(game).PlayTheTutorialUntil(
        [&] { return HasSeen("Ftue.DeckDone") && game.HasScene("ChampionshipScene"); });
    // Frames are counted from here and not from the launch, so the time taken to reach the fight
    // does not shift the moments measured in it.
    const std::int64_t start = engine::Time::FrameCount();
    while (!due(engine::Time::FrameCount() - start)) {
        if (game.CanTap("accept")) {
            support::PlayRound(game);
        } else if (!support::TapAny(game, {"showResults"})) {
            game.Step();
        }
    }
}

// Whatever the moment of a kill or a quit between the last blows of the quick fight and the end of its results, the
// next start shows the way on: the level-up once the win is kept, the fight again while it is not.
TEST(Tutorial, ShowsTheWayOnAfterTheQuickFightEndsAtAnyMoment) {
    // The frame of the win, counted from the start of the fight. A first game that is not
    // interrupted measures it, and the table below places its kills around it.
    std::int64_t wonAt = 0;
    {
        support::Driver game;
        // The comma stores the frame at each call and then returns whether the win is counted, so
        // the last value stored is the frame of the win.
        PlayTheQuickFightUntil(game, [&](std::int64_t frames) { return wonAt = frames, HasSeen("Ftue.QuickPlayWon"); });
    }
    const auto afterTheWin = [&](int frames) {
        // With a win at frame 900, -30 is due at 870 and 15 at 915, which the labels call a second
        // before and half a second after. The comparison is >=, since a round played in one go may
        // pass the exact frame.
        return [&wonAt, frames](support::Driver&, std::int64_t played) { return played >= wonAt + frames; };
    };
    const auto killed = [](support::Driver& game) { game.Restart(5); };
    const auto closed = [](support::Driver& game) { engine::Quit(), game.Step(), game.Restart(5); };
    const struct {
        std::string moment;
        std::function<bool(support::Driver&, std::int64_t)> due;
        std::function<void(support::Driver&)> end;
    } ends[] = {
        {"killed a second before the win", afterTheWin(-30), killed},
        {"killed a frame before the win", afterTheWin(-1), killed},
        {"killed in the win's frame", afterTheWin(0), killed},
        {"closed in the win's frame", afterTheWin(0), closed},
        {"killed a frame after the win", afterTheWin(1), killed},
        {"killed half a second after the win", afterTheWin(15), killed},
        {"killed at the verdict", [](support::Driver& game, auto) { return game.CanTap("showResults"); }, killed},
        {"killed as the tally counts", [](support::Driver& game, auto) { return game.HasScene("FightingTally"); },
         killed},
        {"killed at the tally's level-up", [](support::Driver&, auto) { return Showing("Ftue.LevelUp"); }, killed},
        {"closed at the tally's level-up", [](support::Driver&, auto) { return Showing("Ftue.LevelUp"); }, closed},
    };
    for (const auto& [moment, due, end] : ends) {
        SCOPED_TRACE(moment);
        support::Driver game;
        PlayTheQuickFightUntil(game, [&](std::int64_t played) { return due(game, played); });
        // Taken from the game itself and not from the label, so the checks below follow what had
        // really happened when the run ended, even if this fight went a little faster or slower
        // than the measured one.
        const bool won = HasSeen("Ftue.QuickPlayWon");
        const int coins = player::PlayerProfile::Instance()->SoftCurrency();
        const int xp = player::VZProfile::FindOwnedStaff("Tobiah")->XP;
        end(game);

        support::Newcomer player(game);
        game.UntilScene("MainAccessScene");
        EXPECT_EQ(player::PlayerProfile::Instance()->SoftCurrency(), coins);
        EXPECT_EQ(player::VZProfile::FindOwnedStaff("Tobiah")->XP, xp);
        bool foughtAgain = false;
        player.PlayTheTutorialUntil([&] {
            // Keeps the answer once a fight has been on screen, because that scene is gone again
            // by the time the level-up is reached.
            foughtAgain = foughtAgain || game.HasScene("ChampionshipScene");
            return HasSeen("Ftue.LevelledUp");
        });
        // Exactly one way on is right. A win that was kept leads to the level-up without a fight;
        // a win that was not kept leads back to the quick fight, which then has to be fought.
        EXPECT_EQ(player.seen.contains("Ftue.LevelUp.Resume"), won);
        EXPECT_EQ(player.seen.contains("Ftue.QuickPlay.Resume"), !won);
        EXPECT_EQ(foughtAgain, !won);
    }
}

// A box that waits for home shows again whenever home is in front of the player again, as after backing out of the
// fight menu that the box pointed at; and its button, tapped however soon, opens the menu once.
TEST(Tutorial, PointsTheWayAgainWhenThePlayerBacksOutToHome) {
    // The first box comes back under its own id, while the second is followed by a separate one
    // that takes up where it left off.
    const struct {
        const char* pointing;
        const char* again;
    } boxes[] = {{"Ftue.GoFight", "Ftue.GoFight"}, {"Ftue.QuickPlay", "Ftue.QuickPlay.Resume"}};
    support::Driver game;
    support::Newcomer player(game);
    // Stricter than Showing: the box scene has to be open too, so a narrative that is current
    // without its box on screen does not count.
    const auto showing = [&](const std::string& id) {
        const auto* shown = NarrativeManager::Instance()->CurrentNarrative();
        return game.HasScene("GodBoxScene") && shown && shown->NarrativeID == id;
    };
    for (const auto& [pointing, again] : boxes) {
        SCOPED_TRACE(pointing);
        player.PlayTheTutorialUntil([&] { return showing(pointing); });
        game.Tap("tutorialTarget");
        game.UntilScene("FightingMenu");
        game.Until(
            [&] {
                if (!game.HasScene("FightingMenu")) return true;
                // A box that lies over the menu is answered before the way back is tried. The
                // comma makes the pass return false, so the menu is looked at again afterwards.
                if (game.HasScene("GodBoxScene")) return game.Tap("tutorialTarget"), false;
                support::TapAny(game, {"cancelSearch", "back"});
                return false;
            },
            "the way back home", 30);
        ASSERT_EQ(game.Scenes().front(), "MainAccessScene");
        game.Until([&] { return showing(again); }, std::string(again) + " at home again", 10);

        game.Tap("tutorialTarget");  // At once, while its line is still coming in.
        // Asked without a frame in between, so the box has to be gone as soon as the tap returns.
        EXPECT_FALSE(showing(again)) << "the box goes with its button";
        game.UntilScene("FightingMenu");
        // Counts the open menus, since a tap made this early could otherwise open a second one on
        // top of the first.
        EXPECT_EQ(std::ranges::count(game.Scenes(), "FightingMenu"), 1);
    }
}

}  // namespace

}  // namespace progression
