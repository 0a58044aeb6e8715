/*
 * Plays online fights through the game's own screens against a scripted peer, then checks the
 * verdict, the health left and what the account records. Meet sets up both sides, after which the
 * test picks cards in the game while the peer sends its selection and hand-shakes, holds them back
 * or disconnects.
 */
#include "FightScene.h"
#include "ScriptedPeer.h"
#include "support/AnalyticsEvents.h"

namespace fight::testing {
namespace {

class OnlineFight : public FightScene {
protected:
    // The peer has to be waiting in its room before Open looks for a fight, and the health is set
    // before either fighter exists. Calling this again replaces the former peer.
    void Meet(const std::string& ownDeck, const std::string& peerDeck) {
        Config().PlayerHealth = 20;
        peer.emplace(driver, Cards(peerDeck));
        Open(FightModeType::SingleFight, ownDeck);
        ASSERT_FALSE(Match().PlayingOffline());
    }

    void ExpectWinByDeparture() {
        // Read before the pop-up is dismissed, so that the reward shows as an increase.
        const int coins = Account().SoftCurrency();
        driver.UntilScene("NotificationPopUp");
        driver.Back();
        EXPECT_EQ(AwaitVerdict(), "Victory");
        EXPECT_GT(Account().SoftCurrency(), coins);
    }

    std::optional<ScriptedPeer> peer;
};

TEST_F(OnlineFight, ScoresAPeerThatIsFarAheadOnlyOnceTheRoundHasResolved) {
    Meet("Cross Cross Cross Cross Cross Cross Cross", "Shove LowKick");
    Select("Cross");
    driver.Tap("accept");
    driver.Find("pause");
    EXPECT_TRUE(driver.IsShown("waiting"));

    // Everything that the peer has to say for the rest of the fight arrives at once, its selection twice.
    peer->Accept(Cards("Shove LowKick"));
    peer->Accept(Cards("Shove LowKick"));
    peer->Shake("FF");
    // Shove and LowKick were the peer's whole deck, and both are in its selection.
    peer->rooms.SendRemoteCall("SendNoCardsRemaining", platform::CallTarget::AllBuffered);
    peer->Shake("DF");

    EXPECT_EQ(AwaitVerdict(), "Victory");
    // Nobody is knocked out: the fight ends as a victory with 24 health against 17.
    EXPECT_EQ(Local().HealthRemaining(), 20 - 2 + 6);
    EXPECT_EQ(Remote().HealthRemaining(), 20 - 3);
    EXPECT_EQ(peer->moveHandShakesHeard, 3);

    driver.Tap("showResults");
    driver.Find("continue", 30);
    driver.Tap("showStats");
    EXPECT_EQ(driver.TextOf("cardsUsed"), "Cards used | 1");
    EXPECT_EQ(support::AnalyticsEvents("fight_win_player").size(), 1);
}

TEST_F(OnlineFight, TakesTheMastersWildCardFirstAndWaitsForAStalledPeer) {
    Meet("duplicateDmg Hook Jab", "debilitatingBlow Jab");
    Select("duplicateDmg Hook");
    driver.Tap("accept");
    peer->Accept(Cards("debilitatingBlow"));
    driver.Wait(20);
    EXPECT_TRUE(driver.IsShown("waiting"));

    // The order of the wild cards shows in the damage: the peer's blow takes 2 off the Hook's 6
    // before the doubling, so 8 is dealt and 12 remains. Doubling first would deal 10.
    peer->Shake("FFD");
    AwaitHand();
    EXPECT_EQ(Remote().HealthRemaining(), 20 - (6 - 2) * 2);
}

TEST_F(OnlineFight, IsWonWhenThePeerLeavesInTheMiddleOfAMove) {
    Meet("Hook Jab", "Jab");
    Select("Hook");
    driver.Tap("accept");
    peer->Accept({});
    peer->Shake("F");
    // The peer leaves only after the game has announced its move, yet before the Hook lands, so
    // its health is still 20.
    driver.Until([&] { return peer->moveHandShakesHeard == 1; }, "the move");
    peer->rooms.Disconnect();
    ExpectWinByDeparture();
    EXPECT_EQ(Remote().HealthRemaining(), 20);
}

TEST_F(OnlineFight, EndsWhenThePeerShowsCardsThatItCannotHold) {
    driver.AllowError("Matchmaking");
    // In turn: more cards at once, a card outside the deck, another such card given directly, and
    // a Jab whose last field is 7.
    const std::vector<ScriptedPeer::Cards> selections = {Cards("Jab Jab Jab Jab"),
                                                         Cards("HammerFist"),
                                                         {{"Headbutt", CardClass::class1, 0}},
                                                         {{"Jab", CardClass::class1, 7}}};
    for (const auto& selection : selections) {
        Meet("Hook", "Jab Jab Jab Jab");
        peer->Accept(selection);
        ExpectWinByDeparture();
        peer->rooms.Disconnect();
        Match().LeaveRoom(true);
        driver.UntilScene("MainAccessScene");
        support::CloseAllPopups(driver);
    }
}

TEST_F(OnlineFight, CanBeLeftWhileThePeerWithholdsItsLastHandShake) {
    Meet("Hook", "Jab");
    // Brings the opponent to exactly zero without a move, so only the peer's silence keeps the
    // fight open.
    Remote().ModifyHealth(-Remote().HealthRemaining());
    driver.Wait(10);
    EXPECT_TRUE(driver.IsShown("waiting"));
    driver.Tap("pause");
    driver.Tap("leave");
    driver.UntilScene("MainAccessScene");
    // Leaving here counts as a played game, unlike losing the own connection in the next test.
    EXPECT_EQ(Tobiah().gamesPlayed, 1);
}

TEST_F(OnlineFight, PaysNothingWhenTheOwnConnectionDrops) {
    Meet("Hook", "Jab");
    driver.Pause(15);
    // A pause alone raises no pop-up, so the one awaited below comes from the disconnection.
    EXPECT_FALSE(driver.HasScene("NotificationPopUp"));

    platform::RoomsClient::Instance().Disconnect();
    driver.UntilScene("NotificationPopUp");
    driver.Back();
    driver.UntilScene("MainAccessScene");
    EXPECT_EQ(Tobiah().gamesPlayed, 0);
}

}  // namespace
}  // namespace fight::testing
