/*
 * Opens and closes scenes on the real stack and checks three things: which pop-ups remain and in
 * what order, which scene events were raised, and what can still be tapped. Events and pop-up
 * answers go into the same `heard` list, so their relative order is checked too. A request made
 * during a transition is lost unless it asks to be queued, so the tests wait between steps, except
 * where the overlap is the point.
 */
#include "ShellTest.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "shell/popups/BotomPopupSceneModel.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/connection/DisconnectionHandler.h"

namespace shell {
namespace {

using enum tools::SceneIdentifier;
using testing::ElementsAre;
using testing::IsEmpty;
using tools::DisconnectionHandler;
using tools::GameEvents;
using tools::TransitionManager;

class SceneStackTest : public ShellTest {
protected:
    // The base class has brought the game home before these listeners exist, so nothing from
    // start-up is heard. The focus event is expected without a scene name, hence no trailing space
    // in its text.
    SceneStackTest() {
        Listen(GameEvents::OnSceneEnter, "enter ");
        Listen(GameEvents::OnSceneExit, "exit ");
        Listen(GameEvents::OnMainAccessSceneFocused, "home focused");
    }

    MasterPopupSceneModel Question() {
        return {"Title", "Text", [this] { heard.push_back("yes"); }, [this] { heard.push_back("no"); }};
    }
};

TEST_F(SceneStackTest, ARequestDuringATransitionIsQueuedOnlyWhenItAsks) {
    tools::OpenPopup(Settings);
    tools::OpenPopup(NotificationPopUp, Question(), {.queueOnWorking = true});
    // Settings is still opening, so this request is dropped for want of queueOnWorking, while the
    // one before it waits its turn.
    tools::OpenPopup(SimpleOptionPopUp, Question());
    game.Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("Settings", "NotificationPopUp"));
    // Settings itself is not announced here; the one entry belongs to the queued pop-up.
    EXPECT_THAT(heard, ElementsAre("enter NotificationPopUp"));
}

TEST_F(SceneStackTest, AQueuedSceneTakesAwayTheOverlayThatWasLeftUpForIt) {
    TransitionManager::Instance()->DisplayOverlay(true);  // As a purchase does until its rewards are on screen.
    tools::OpenPopup(Settings);
    tools::OpenPopup(NotificationPopUp, Question(), {.useTransitionOverlay = true, .queueOnWorking = true});
    game.Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("Settings", "NotificationPopUp"));
    // The overlay was put up by hand before either request, so the queued scene has to take down
    // one that it did not raise.
    EXPECT_FALSE(game.IsShown("busy"));
    game.Tap("NotificationPopUp/ok");
}

TEST_F(SceneStackTest, TheBackKeyClosesPopupsTopFirstAndLeavesTheHomeScreen) {
    Open(Settings);
    Open(SimpleOptionPopUp, Question());
    Open(NotificationPopUp, Question());
    // Drops the entries made by opening, so that the comparison starts at the first key press.
    heard.clear();
    // Three presses close the three pop-ups; the fourth reaches the home screen and must change
    // nothing and raise nothing. The question pop-ups take the key as a "no" before they go.
    for (int press = 0; press < 4; ++press) {
        game.Back();
    }
    EXPECT_THAT(heard, ElementsAre("no", "exit NotificationPopUp", "no", "exit SimpleOptionPopUp", "exit Settings",
                                   "home focused"));
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
}

TEST_F(SceneStackTest, TheBackKeyWaitsForTheEndOfTheTutorial) {
    // An empty counter makes the player count as still in the tutorial, where the back key must be
    // ignored.
    player::PlayerProfile::Instance()->TriggersCounter().clear();
    Open(Settings);
    game.Back();
    EXPECT_THAT(Popups(), ElementsAre("Settings"));
}

// A pop-up opened over a lobby is one whose way out must lead to home or the building, wherever it was asked for.
TEST_F(SceneStackTest, APopupOverALobbyFirstClearsTheWayToOne) {
    const tools::TransitionOptions overLobby{.queueOnWorking = true, .overLobby = true};
    Open(Settings);
    // Settings is open at this point and has to be closed first, so that the new pop-up stands
    // directly on the home screen.
    tools::OpenPopup(NotificationPopUp, Question(), overLobby);
    game.UntilScene("NotificationPopUp");
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene", "NotificationPopUp"));

    Open(Settings);
    tools::OpenPopup(SimpleOptionPopUp, Question());
    // SimpleOptionPopUp is still opening and this request is not queued. Clearing the stack before
    // finding that out would lose Settings, which the next check would show.
    tools::OpenPopup(NotificationPopUp, Question(), {.overLobby = true});  // Dropped, so it touches nothing.
    game.Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("NotificationPopUp", "Settings", "SimpleOptionPopUp"));

    player::VZProfile::Instance()->OnReceiveDailyReward();  // So that no calendar comes up at home.
    // Settings now stands alone as the main scene with no lobby beneath it, so the next request
    // has to bring the home screen back before its pop-up.
    tools::OpenMainScene(Settings);
    game.Until([&] { return game.Scenes() == std::vector<std::string>{"Settings"}; }, "settings alone");
    tools::OpenPopup(NotificationPopUp, Question(), overLobby);
    game.UntilScene("NotificationPopUp");
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene", "NotificationPopUp"));
    game.Tap("ok");
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
}

TEST_F(SceneStackTest, ClosingBelowTheTopKeepsTheOrderAndTheFocus) {
    Open(Settings);
    Open(NotificationPopUp, Question());
    heard.clear();
    // Settings lies under the notification, so the top does not change: its exit is the one event,
    // and no focus goes to home.
    TransitionManager::Instance()->CloseLastSceneWithIdentifier(Settings);
    EXPECT_THAT(heard, ElementsAre("exit Settings"));
    EXPECT_THAT(Popups(), ElementsAre("NotificationPopUp"));
    EXPECT_EQ(tools::SceneFlowHandler::OpenScenes().back().Identifier, "NotificationPopUp");
}

TEST_F(SceneStackTest, AMainSceneLocksTheScreenAndTakesPopupsAwayUntold) {
    Open(Settings);
    heard.clear();
    tools::OpenMainScene(MainAccessScene, {}, {.useTransitionAnimation = true});
    // Checked without any wait, so the lock must already be up when the call returns.
    EXPECT_FALSE(game.CanTap("music"));
    game.Until([&] { return !game.IsShown("lockScreen"); });
    EXPECT_THAT(heard, testing::Contains("exit MainAccessScene"));
    // A change of main scene removes pop-ups without raising their exit, unlike closing them one
    // by one. Code that relies on the exit event to tidy up will not hear it here.
    EXPECT_THAT(heard, testing::Not(testing::Contains("exit Settings")));
    EXPECT_FALSE(game.HasScene("Settings"));
}

TEST_F(SceneStackTest, APopupOpensInFrontOfOneWithAGreaterDepth) {
    tools::OpenPopup(Settings, {}, {.cameraDepth = 96});
    game.Wait(0.5);
    // Settings keeps its depth of 96, so the new pop-up has to be placed in front of that for its
    // button to be reachable.
    Open(NotificationPopUp, Question());
    EXPECT_EQ(engine::Scenes::Find("Settings")->z(), 96);
    game.Tap("ok");
    EXPECT_THAT(Popups(), ElementsAre("Settings"));
}

TEST_F(SceneStackTest, AnAnswerMayOpenTheNextMessageOrKeepItsOwn) {
    MasterPopupSceneModel staying = Question();
    // With this off, answering runs the action and leaves the pop-up open, as the last check
    // confirms.
    staying.CloseOnAction = false;
    // The next message is requested from inside the answer and without queueOnWorking, so it would
    // be lost if a transition were running at that moment.
    Open(SimpleOptionPopUp, MasterPopupSceneModel("", "", [&] { tools::OpenPopup(NotificationPopUp, staying); }));
    EXPECT_EQ(game.TextOf("cancel"), "Cancel");
    game.Tap("ok");
    game.UntilScene("NotificationPopUp");
    game.Tap("ok");
    EXPECT_EQ(heard.back(), "yes");
    EXPECT_THAT(Popups(), ElementsAre("NotificationPopUp"));
}

TEST_F(SceneStackTest, ACostThatCannotBePaidGivesWayAndComesBackWithAFreshCheck) {
    BotomPopupSceneModel cost;
    cost.CurrencyCost = 1500;
    cost.OnAccept = [&] { heard.push_back("paid"); };
    Open(BottomPopUp, cost);
    EXPECT_EQ(game.TextOf("cost"), "1,500");
    game.Tap("accept");
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_FALSE(game.IsShown("cost"));

    // The money arrives while the offer stands in front. The cost pop-up returns on "cancel" and
    // must look at the balance again on the second "accept", since its first check had failed.
    player::PlayerProfile::Instance()->ModifySoftCurrency(1500);
    game.Tap("cancel");
    game.Tap("accept");
    EXPECT_THAT(heard, testing::Contains("paid").Times(1));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SceneStackTest, TheLostConnectionPopupIsOneAndRetriesForTheLastCaller) {
    Open(Settings);
    heard.clear();
    DisconnectionHandler::ConnectionLost([&] { heard.push_back("first"); });
    // A second loss opens no second pop-up but replaces the retry, so "first" must not be heard.
    DisconnectionHandler::ConnectionLost([&] { heard.push_back("second"); });
    game.Tap("reconnect");
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_THAT(game.Scenes(), testing::Contains("DisconnectPopUp").Times(1));
    // The retry has been started, and its button stays locked until another loss is reported.
    EXPECT_FALSE(game.CanTap("reconnect"));

    // Reporting a loss again unlocks the button, and the retry given here closes the pop-up when
    // tapped.
    DisconnectionHandler::ConnectionLost(DisconnectionHandler::ConnectionRestablished);
    Open(NotificationPopUp, Question());  // The end of its transition must not free the back key.
    // The lost connection still holds the back key, so the notification stays. Once reconnected,
    // the same key closes it.
    game.Back();
    EXPECT_THAT(Popups(), ElementsAre("Settings", "NotificationPopUp"));
    game.Tap("reconnect");
    game.Back();
    EXPECT_FALSE(game.HasScene("DisconnectPopUp"));
    EXPECT_THAT(Popups(), ElementsAre("Settings"));
}

TEST_F(SceneStackTest, TheLostConnectionPopupReportsEveryWayOfClosing) {
    int closed = 0;
    DisconnectionHandler::OnDisconnectClose.Subscribe(&owner, [&] { ++closed; });
    // No pop-up is open, so there is no closing to report.
    DisconnectionHandler::ConnectionRestablished();
    EXPECT_EQ(closed, 0);

    DisconnectionHandler::ConnectionLost({});
    DisconnectionHandler::ConnectionRestablished();  // While it is still loading.
    game.Wait(0.5);
    EXPECT_FALSE(game.HasScene("DisconnectPopUp"));
    EXPECT_EQ(closed, 1);

    DisconnectionHandler::ConnectionLost({});
    game.UntilScene("DisconnectPopUp");
    // The reload sweeps the pop-up away without a call to ConnectionRestablished. That still has
    // to count as a closing and give the back key back.
    TransitionManager::Instance()->ReloadCurrentScene();
    game.Wait(2);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(TransitionManager::EnableBackButton());

    DisconnectionHandler::SetBlockPopup(true);
    DisconnectionHandler::ConnectionLost({});
    game.Wait(0.5);
    EXPECT_FALSE(game.HasScene("DisconnectPopUp"));
}

}  // namespace
}  // namespace shell
