/*
 * Plays whole drills through the interface and checks the step counts, the student's XP and the
 * packs that follow. Begin saves a room with Tobiah in it and opens the mini-game on that room;
 * PlayDrill or single steps then play it up to the tally. The tests read the tally's labels first
 * and the saved profile afterwards, since the profile shows what was really paid or freed.
 */
#include "MatchFixture.h"
#include "app/embedded_server/EmbeddedLink.h"
#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "matchmaking/minigame/QTESceneController.h"
#include "matchmaking/qte/QTEDrag.h"
#include "matchmaking/qte/QTEStep.h"
#include "platform/adverts/AdvertService.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "store/ads/AdManager.h"
#include "support/Drills.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

using tools::SceneIdentifier;

class MiniGame : public MatchFixture {
protected:
    static constexpr int kCycles = 4;

    explicit MiniGame(support::Driver::Options options = {}) : MatchFixture(std::move(options)) {}

    // Each call makes a fresh room with kCycles cycles to be paid, so a test can begin several
    // drills in a row. The model and the fixture share the same room object. It is saved under
    // "Test" and "0" before the scene opens, which lets a test load it again by those names.
    void Begin(SceneIdentifier scene, const std::string& address = "QTE_Vantor_Kata") {
        room = std::make_shared<player::RoomSaveState>(player::RoomSaveState{.BuildingID = "Test", .RoomID = "0"});
        room->currentStaff.emplace_back(*Progress().FindOwnedStaff("Tobiah")).cyclesRuned = kCycles;
        Progress().SaveRoomState(room);
        QTESceneModel model;
        model.Address = address;
        model.rss = room;
        tools::OpenMainScene(scene, model);
        game.Tap("startMiniGame");
    }

    // Looks the student up anew at each call, so the value is current even after a restart.
    static int Experience() { return Progress().FindOwnedStaff("Tobiah")->XP; }
    // The XP for the room's cycles without any bonus, the unit in which the tests below count.
    static int PlainPay() { return kCycles * shell::GameConfig::StaffConfig().trainingXPPerCycle; }

    std::shared_ptr<player::RoomSaveState> room;
};

TEST_F(MiniGame, EveryDrillCanBePlayedWithoutAFaultByOneFinger) {
    for (const char* dojo : {"VantorZel", "SorelDo"}) {
        // Without this an empty label would skip the inner loop and the test would pass having
        // played nothing.
        ASSERT_FALSE(engine::Assets::KeysWithLabel(dojo).empty());
        for (const std::string& address : engine::Assets::KeysWithLabel(dojo)) {
            Begin(SceneIdentifier::QTEScene_StaffTrainer, address);
            support::PlayDrill(game);
            game.Find("tallyContinue");
            EXPECT_EQ(game.TextOf("wrongSteps"), "0") << address;
        }
    }
}

/// The other tests play with the mouse.
class MiniGameOnATouchScreen : public MiniGame {
protected:
    MiniGameOnATouchScreen() : MiniGame({.touchScreen = true}) {}
};

TEST_F(MiniGameOnATouchScreen, EveryKindOfStepPlaysByFinger) {
    Begin(SceneIdentifier::QTEScene_StaffTrainer, "QTE_Sorel_Kata");
    support::PlayDrill(game);
    game.Find("tallyContinue");
    EXPECT_EQ(game.TextOf("wrongSteps"), "0");
}

TEST_F(MiniGame, AMouseThatOnlyPassesOverTheOrbDoesNotTakeIt) {
    Begin(SceneIdentifier::QTEScene_StaffTrainer, "QTE_Sorel_Kata");
    const auto steps = engine::FindObjectsOfType<QTEStep>(true);
    // Everything before the orb is performed in the order of this list, so the test relies on the
    // list being in playing order.
    const auto orb = std::ranges::find_if(steps, [](QTEStep* step) { return qobject_cast<QTEDrag*>(step); });
    ASSERT_NE(orb, steps.end());
    for (auto step = steps.begin(); step != orb; ++step) {
        game.Until([&] { return (*step)->isVisible(); });
        support::PerformStep(game, **step);
    }
    QTEStep& drag = **orb;
    game.Until([&] { return drag.isVisible(); });
    // The pointer follows the orb without a press until the step reaches an outcome by itself.
    // That outcome must be the single wrong step counted below.
    while (!drag.HasOutcome()) {
        // The cursor is given in the step's own coordinates, while the pointer moves in those of
        // the stage.
        game.MoveTo(drag.mapToItem(engine::Stage::Root(), drag.property("cursor").toPointF()));
    }
    support::PlayDrill(game);
    game.Find("tallyContinue");
    EXPECT_EQ(game.TextOf("wrongSteps"), "1");
}

// Two faults still win, since the third is the one that loses. The restart comes while the tally
// is still open, so the reward must survive it without being paid again: 4 cycles bring the XP of
// 8.
TEST_F(MiniGame, AWinPaysTheTrainersCyclesTwiceOverAndOnlyOnce) {
    Begin(SceneIdentifier::QTEScene_StaffTrainer, "QTE_Sorel_Kata");
    support::PlayDrill(game, {3, 5});  // An orb that is never touched, and the last step.
    game.Find("tallyContinue");
    EXPECT_EQ(game.TextOf("wrongSteps"), "2");
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(Experience(), 2 * PlainPay());
    // The paid cycles are gone from the saved room, so they cannot be collected a second time.
    EXPECT_EQ(Progress().LoadRoomState("Test", "0")->totalCyclesRuned(), 0);
}

// The first run closes the advert early and earns the plain 4 cycles. The second lets it play out
// and earns 8, so the total is 12 cycles, or three times the plain pay.
TEST_F(MiniGame, ThreeFaultsLoseAndOnlyAWatchedAdvertRestoresTheBonus) {
    Begin(SceneIdentifier::QTEScene_StaffTrainer);
    game.Tap("tapTarget");  // Too early.
    game.Tap("ok", 30);
    game.Tap("closeAdvert");
    game.Find("tallyContinue");
    EXPECT_EQ(game.TextOf("wrongSteps"), "3");
    EXPECT_EQ(Experience(), PlainPay());

    Begin(SceneIdentifier::QTEScene_StaffTrainer);
    // Nothing is tapped during this drill, so its steps fail by being left alone.
    game.Tap("ok", 30);
    game.Tap("tallyContinue", 10);
    EXPECT_EQ(Experience(), 3 * PlainPay());
    game.UntilScene("MainAccessScene");
    // Leaving the mini-game must not be reported as leaving a fight.
    EXPECT_EQ(Reported("fight_canceled"), 0u);
}

// One step is done before the connection drops. The final 6 right and 0 wrong show that it was
// counted once and that no step ran out during the wait of 20.
TEST_F(MiniGame, ALostConnectionPausesItAndNoStepCountsTwice) {
    Begin(SceneIdentifier::QTEScene_StaffTrainer);
    QTEStep& first = *engine::FindObjectOfType<QTEStep>(true);
    game.Until([&] { return first.isVisible(); });
    support::PerformStep(game, first);
    tools::DisconnectionHandler::ConnectionLost([] {});
    // The advert load is made to fail within the outage, and the drill has to stay paused through
    // that as well.
    store::AdManager::Instance()->Service().failLoads = true;
    store::AdManager::Instance()->PreloadAd(true);
    game.Wait(20);
    tools::DisconnectionHandler::ConnectionRestablished();
    support::PlayDrill(game);
    game.Find("tallyContinue");
    EXPECT_EQ(game.TextOf("rightSteps"), "6");
    EXPECT_EQ(game.TextOf("wrongSteps"), "0");
}

// Once the packs are revealed, nothing may be left pending and the student must be free for other
// work.
TEST_F(MiniGame, TheGeneratorFreesItsStudentsAndShowsTheirPacks) {
    Begin(SceneIdentifier::QTEScene_CardGenerator);
    support::PlayDrill(game);
    game.Tap("tallyContinue");
    support::FinishReveals(game);
    game.UntilScene("MainAccessScene");
    EXPECT_FALSE(Progress().IsStaffBusy("Tobiah"));
    EXPECT_TRUE(Account().PendingCardGachas.empty());
}

TEST_F(MiniGame, PacksThatCannotBeFetchedStayPendingAndThePlayerCanLeave) {
    Begin(SceneIdentifier::QTEScene_CardGenerator);
    support::PlayDrill(game);
    // Set before the tap on tallyContinue, because the packs are fetched after it.
    app::EmbeddedLink::Instance().LoseAnswers(1, "getCardGacha");
    game.Tap("tallyContinue");
    game.Tap("ok");
    game.UntilScene("MainAccessScene");
    // An assertion that stops the test here, since the next lines index the first two entries.
    ASSERT_GE(Account().PendingCardGachas.size(), 2u);
    EXPECT_EQ(Account().PendingCardGachas[0], (player::PendingCardGacha{"card_generator", "Tobiah"}));
    // The pack for the win belongs to no student, unlike the generator's own.
    EXPECT_EQ(Account().PendingCardGachas[1], (player::PendingCardGacha{"qteWin", std::nullopt}));
}

}  // namespace
}  // namespace matchmaking
