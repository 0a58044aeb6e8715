/*
 * Seats a hand-driven client opposite the game and checks that the game holds to its catalogues,
 * the account data on the server and the signed deck, whatever that client sends. SetUp logs the
 * client in and fills published with valid properties. A test may spoil some of them before Meet
 * publishes them and lets the game find the room. From then on the test sends events and remote
 * calls as the peer and reads the outcome from Match() and the screen.
 */
#include <optional>

#include "MatchFixture.h"
#include "matchmaking/wire/MatchProperties.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomsClient.h"
#include "player/backend/PlayFabManager.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "protocol/backend/StatisticCalls.h"
#include "shell/config/GameConfig.h"
#include "support/OtherGame.h"

namespace matchmaking {
namespace {

/// The game meets a second client, which the test drives by hand and which need not play fair.
class UntrustedPeer : public MatchFixture {
protected:
    explicit UntrustedPeer(support::Driver::Options options = {}) : MatchFixture(std::move(options)) {}

    // Makes an asynchronous request look like a plain call by running the game until the answer is
    // there. The game has to keep running meanwhile, so a simple blocking wait would not do.
    template <class Request>
    Request::Result Call(const Request& request) {
        const engine::Pending<typename Request::Result> answer;
        peerBackend.Send(nullptr, request, answer.Resolver(), {});
        game.Until([&] { return answer.IsDone(); });
        return answer.Result();
    }

    void SetUp() override {
        MatchFixture::SetUp();
        // The login comes first because the peer signs in to the rooms with the PlayerId that it
        // returns.
        peerId = Call(protocol::LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = "the other device"}).PlayerId;
        peer.SetAuthValues({peerId, Call(protocol::GetPhotonAuthenticationTokenRequest{}).Token});
        peer.Connect(platform::Device::Instance().ApplicationVersion());
        game.Until([&] { return peer.IsConnectedAndReady(); });

        const auto deck = Progress().GetDeckForMatch("Marisol");
        published = OwnProperties(*Progress().FindOwnedStaff("Marisol"), deck, SignedDeck::Sign(deck).value());
        // As the room's creator, it settles the match as a game does: by choosing the stage once the other is in.
        peer.OnPlayerEnteredRoom.Subscribe(&peer, [this](const auto&) { peer.SetRoomProperty("stageSelected", ""); });
    }

    // Publishes the properties before the room exists, so the game sees them as soon as it joins.
    // s_matchFound also becomes true for a match against the AI, hence the second check.
    void Meet() {
        peer.SetPlayerProperties(published);
        peer.CreateRoom("SingleFight", 2, {{"C0", 0}, {"C1", 1}});
        Search("SingleFight");
        game.Until([] { return Match().s_matchFound; });
        ASSERT_FALSE(Match().PlayingAgainstAI());
    }

    /// The peer claims another player's name, a top league and another avatar, before its seat and once seated.
    void ExpectToBeShownAsTheAccountHoldsIt() {
        Call(protocol::UpdateUserTitleDisplayNameRequest{"Mallory"});
        Call(protocol::UpdatePlayerStatisticsRequest{{{"Medals", 40}}});
        // One string holds both avatar and frame; the game is expected to split it at the "::"
        // into avatarURL and avatarFrame.
        Call(protocol::UpdateAvatarUrlRequest{"staff_image_medium_Ilse::AvatarFrame.Tide"});
        const protocol::RoomProperties claimed = {{"displayName", "Alice"},
                                                  {"medals", 99999},
                                                  {"avatarURL", "staff_image_medium_Marisol"},
                                                  {"avatarFrame", "AvatarFrame.Flame"}};
        for (const auto& [key, value] : claimed) published[key] = value;
        Meet();
        game.UntilScene("VSScreen");
        peer.SetPlayerProperties(claimed);  // Once more, from within the room.
        // Leaves time for the second claim to arrive; without it the check could pass before the
        // claim had any effect.
        game.Wait(3);

        const social::BasicPlayerData shown = Match().GetBasicPlayerData(false);
        EXPECT_EQ(std::tie(shown.playerName, shown.medals, shown.avatarURL, shown.avatarFrame),
                  std::tuple("Mallory", 40, "staff_image_medium_Ilse", "AvatarFrame.Tide"));
        EXPECT_TRUE(game.Shows("Mallory"));
        EXPECT_FALSE(game.Shows("Alice"));
    }

    void ExpectTheOpponentToCountAsGone() {
        game.Until([&] { return game.Shows("opponent has left"); }, "the notice", 10);
        game.Tap("ok");
    }

    std::string peerId;
    platform::BackendClient peerBackend;
    platform::RoomsClient peer;
    // Googletest builds a new fixture for each test, so changes made here do not reach the next
    // one.
    protocol::RoomProperties published;
};

// Bad values for looks and numbers must not stop the match: the game replaces them and goes on to
// the fight.
TEST_F(UntrustedPeer, CannotNameFilesOrWhatTheCataloguesLack) {
    for (const char* key : {"cardBackSelected", "trophySelected", "avatarFrame", "stageSelected"}) {
        published[key] = "../../../etc/passwd";
    }
    published["avatarURL"] = "http://127.0.0.1:9/of-their-choosing.png";  // Fetched by nobody.
    // Text where a number belongs.
    published["medals"] = "many";
    // The student and the skin are real and only the level is out of range, so it is cut down to
    // StaffMaxLevel() and the student is kept.
    published["studentSelected"] =
        AsRoomValue(PayloadType::Student, Encode(player::FightStaffState("Ilse", 999, "Festival")));
    Meet();
    peer.SetRoomProperty("stageSelected", "FightStage.Nowhere");
    // These events go out before ChampionshipScene is up, and the hand size checked at the end
    // shows that they dealt nothing.
    peer.RaiseEvent('R', 5);
    peer.RaiseEvent('S', protocol::CustomValue{'L', {9, 9}});
    peer.RaiseEvent('H');
    game.UntilScene("ChampionshipScene");

    EXPECT_EQ(Match().OpponentStudent()->NaturalLevel(), shell::GameConfig::StaffConfig().StaffMaxLevel());
    EXPECT_EQ(Match().OpponentStudent()->selectedSkinID, "Festival");
    EXPECT_EQ(Match().s_OpponentCardBack, "CardBack.Classic");
    EXPECT_EQ(Match().s_opponentTrophy, "");
    EXPECT_EQ(Match().GetBasicPlayerData(false).avatarURL, "staff_image_medium_Tobiah");
    EXPECT_EQ(Match().SelectedStage(), "");
    EXPECT_EQ(Match().OpponentHandSize(), 0) << "cards were dealt before the fight stood";
}

// A level can be cut to its range, but a fight has no substitute for an unknown student, so here
// the game must turn the opponent down before the versus screen.
TEST_F(UntrustedPeer, WithoutAStudentThatTheCatalogueKnowsIsRefusedBeforeAnyFight) {
    const auto student = [](const char* id, const char* skin) {
        return AsRoomValue(PayloadType::Student, Encode(player::FightStaffState(id, 0, skin)));
    };
    // Each case spoils one thing. The third skin is refused because it belongs to another student,
    // and the last value is a well-formed card under the key of the student.
    const struct {
        const char* what;
        protocol::RoomValue value;
    } cases[] = {
        {"an unknown student", student("Nobody", "")},
        {"an unknown skin", student("Ilse", "../x")},
        {"another student's skin", student("Ilse", "Nightshift")},
        {"a card in its place", AsRoomValue(PayloadType::Card, Encode(player::CardState("Jab", {}, 0)))},
    };
    for (const auto& [what, value] : cases) {
        // Names the case in the message of any check that fails within this pass.
        SCOPED_TRACE(what);
        published["studentSelected"] = value;
        peer.SetPlayerProperties(published);
        peer.CreateRoom("SingleFight", 2, {{"C0", 0}, {"C1", 1}});
        Search("SingleFight");
        ExpectTheOpponentToCountAsGone();
        game.UntilScene("MainAccessScene");
        support::CloseAllPopups(game);
        EXPECT_FALSE(Match().s_matchFound);
        EXPECT_FALSE(game.HasScene("VSScreen"));
        // Checked while the peer is still in its room, as this shows that the game left on its own
        // account.
        game.Until([&] { return peer.PlayerCount() == 1; }, "the game leaves the room");

        // A new connection takes the peer out of the old room, so the next pass can create
        // another.
        peer.Disconnect();
        peer.Connect(platform::Device::Instance().ApplicationVersion());
        game.Until([&] { return peer.IsConnectedAndReady(); });
    }
}

// The card is built here and sent as it is, without ever having been in the deck that was signed.
TEST_F(UntrustedPeer, ThatShowsACardItNeverSignedLoses) {
    Meet();
    game.UntilScene("ChampionshipScene");
    peer.RaiseEvent('H');
    peer.RaiseEvent('R', 5);
    // The hand is filled first, so the card is not refused merely because the opponent holds none.
    game.Until([] { return Match().OpponentHandSize() == 5; });
    const player::CardState forged("WheelThrow", fight::CardClass::class1, 2);
    peer.SendRemoteCall("OnAcceptSelection", platform::CallTarget::Others,
                        std::vector{AsRoomValue(PayloadType::Card, Encode(forged))});
    ExpectTheOpponentToCountAsGone();
    // The end may show as a reported win or as s_matchEnded, so either will do.
    game.Until([] { return Reported("fight_win_ai") + Reported("fight_win_player") > 0 || Match().s_matchEnded; });
}

// The peer stays connected but sends nothing once the fight is on. The player must still be able
// to leave, after which only the peer is left in the room.
TEST_F(UntrustedPeer, ThatNeverAnswersCannotHoldThePlayerInTheFight) {
    Meet();
    game.UntilScene("ChampionshipScene");
    game.Wait(30);
    EXPECT_TRUE(game.IsShown("waiting"));
    game.Back();
    game.Tap("leave");
    game.UntilScene("MainAccessScene");
    EXPECT_EQ(peer.PlayerCount(), 1);
}

TEST_F(UntrustedPeer, ThatLeavesBeforeTheVersusScreenStartsNoFight) {
    // Added beside the handler from SetUp, so the stage is still chosen and the match counts as
    // found with a real opponent, who then goes at once.
    peer.OnPlayerEnteredRoom.Subscribe(&peer, [this](const auto&) { peer.Disconnect(); });
    Meet();
    game.Wait(6);
    EXPECT_FALSE(game.HasScene("ChampionshipScene"));
    ExpectTheOpponentToCountAsGone();
    game.UntilGone("FightingMenu");
}

// Does the steps of Meet by hand, because Meet insists on a real opponent and this search has to
// end with the AI.
TEST_F(UntrustedPeer, WhoseSearchEndsAsThePlayerJoinsIsNeverTheOpponent) {
    // Its time-out fell just as the game took the room's second seat.
    peer.OnPlayerEnteredRoom.Unsubscribe(&peer);
    // With the handler from SetUp removed, no stage is chosen, so the two never settle on a match.
    // The departure must therefore bring no notice either.
    peer.OnPlayerEnteredRoom.Subscribe(&peer, [this](const auto&) { peer.Disconnect(); });
    peer.SetPlayerProperties(published);
    peer.CreateRoom("SingleFight", 2, {{"C0", 0}, {"C1", 1}});
    Search("SingleFight");
    game.Until([] { return Match().s_matchFound; }, "the search's end");
    EXPECT_TRUE(Match().PlayingAgainstAI());
    game.UntilScene("ChampionshipScene");
    EXPECT_FALSE(game.Shows("opponent has left"));
}

TEST_F(UntrustedPeer, IsShownAsItsAccountHoldsItWhateverItPublishes) {
    ExpectToBeShownAsTheAccountHoldsIt();
}

// The room's name is made of both ids, so the game finds the peer there. Being in the right room
// is not enough, though: the id of the other player must also match friendOpponentID.
TEST_F(UntrustedPeer, IsMetInAFriendFightOnlyWhenItIsTheFriend) {
    const std::string& me = player::PlayFabManager::Instance()->PlayerID();
    peer.SetPlayerProperties(published);
    peer.JoinOrCreateRoom(me + "_" + peerId, 2);
    Match().EnterFriendFight(me, peerId, true);
    // Set after EnterFriendFight, which is given the true id, so that the peer becomes a stranger
    // in the expected room.
    Match().friendOpponentID = "SOMEBODYELSE";
    game.Tap("student.Tobiah");
    game.Wait(30);
    // Both are in the room, so the match is missing because of the id and not because they failed
    // to meet.
    EXPECT_EQ(peer.PlayerCount(), 2);
    EXPECT_FALSE(Match().s_matchFound);

    game.Tap("cancelSearch");
    Match().friendOpponentID = peerId;
    game.Tap("student.Ilse");
    game.UntilScene("VSScreen");
    EXPECT_FALSE(Match().PlayingAgainstAI());
}

/// The same, on a server of its own over loopback, with a deck of dear cards that the peer is dealt from.
class UntrustedPeerOnAServer : private support::SharedServer, public UntrustedPeer {
protected:
    // The server is the first base and thus already built when its address is read here.
    UntrustedPeerOnAServer() : UntrustedPeer({.serverUrl = server.Url()}) {}

    void SetUp() override {
        UntrustedPeer::SetUp();
        // Nine cards, so a hand of five leaves four that were signed but not dealt.
        const std::vector<player::CardState> deck = {Card("HammerFist"),   Card("FlyingKick"),    Card("WheelThrow"),
                                                     Card("ElbowSmash"),   Card("Uppercut"),      Card("AxeKick"),
                                                     Card("SpinningKick"), Card("ShoulderThrow"), Card("Suplex")};
        ownDeck = SignedDeck::Sign(deck).value();
        // Built anew, since the properties from the base SetUp carry the signatures of another
        // deck.
        published = OwnProperties(*Progress().FindOwnedStaff("Marisol"), deck, *ownDeck);
        // The peer learns its hand from signatures, which Take turns back into cards of its own
        // deck. A payload that cannot be decoded counts as an empty list and adds nothing to
        // dealt.
        peer.OnEvent.Subscribe(&peer, [this](std::uint8_t code, const protocol::RoomValue& content, int) {
            if (code != 'S') return;
            const auto signatures = DecodeByteArrays(PayloadOf(content, PayloadType::ByteArrays));
            for (const auto& card : ownDeck->Take(signatures.value_or(std::vector<Bytes>{}))) dealt.push_back(card);
        });
    }

    static player::CardState Card(const char* id) { return {id, fight::CardClass::class1, 0}; }

    /// Meets the game in a fight, asks for a hand and waits until it has come.
    void MeetAndBeDealt() {
        Meet();
        game.UntilScene("ChampionshipScene", 60);
        peer.RaiseEvent('H');
        peer.RaiseEvent('D');
        peer.RaiseEvent('R', 5);
        game.Until([&] { return dealt.size() == 5; }, "the hand dealt to the peer", 30);
    }

    // Sends a whole turn as the peer: the cards it plays, a claim to 99 energy and the cards it
    // gives up. The discards go out last, so the cost of the played cards cannot be judged fairly
    // until they have arrived.
    void Show(const std::vector<player::CardState>& accepted, const std::vector<player::CardState>& discarded) {
        const auto asValue = [](const std::vector<player::CardState>& cards) {
            std::vector<protocol::CustomValue> values;
            for (const auto& card : cards) values.push_back(AsRoomValue(PayloadType::Card, Encode(card)));
            return protocol::RoomValue(values);
        };
        peer.SendRemoteCall("OnAcceptSelection", platform::CallTarget::All, asValue(accepted));
        peer.SendRemoteCall("ModifyRemoteEnergy", platform::CallTarget::Others, 99);
        peer.SendRemoteCall("OnDiscardCards", platform::CallTarget::Others, asValue(discarded));
    }

    // Empty until SetUp, because a deck can be signed only after the game has started.
    std::optional<SignedDeck> ownDeck;
    std::vector<player::CardState> dealt;
};

// This card does come from the peer's signed deck, so a valid signature alone must not be enough;
// it has to have been dealt as well.
TEST_F(UntrustedPeerOnAServer, ThatShowsACardItWasNotDealtLoses) {
    MeetAndBeDealt();
    const auto stillInTheDeck = ownDeck->Take(ownDeck->Signatures());
    ASSERT_FALSE(stillInTheDeck.empty());
    Show({stillInTheDeck.front()}, {});
    ExpectTheOpponentToCountAsGone();
    game.Until([] { return Match().s_matchEnded; }, "the fight's end", 30);
}

// Two cards cost at least 8, which is more than the 6 of the first round, and no discards make up
// the difference.
TEST_F(UntrustedPeerOnAServer, ThatPlaysBeyondItsEnergyLoses) {
    MeetAndBeDealt();
    // Every card costs 4 or 5 and the first round gives 6; the energy that it claims to have is ignored.
    Show({dealt[0], dealt[1]}, {});
    ExpectTheOpponentToCountAsGone();
    game.Until([] { return Match().s_matchEnded; }, "the fight's end", 30);
}

// Three discards add at least 6 to the first 6, and the two cards cost at most 10, so this turn is
// within the rules.
TEST_F(UntrustedPeerOnAServer, ThatPaysForItsCardsWithWhatItGaveUpPlaysOn) {
    MeetAndBeDealt();
    Show({dealt[0], dealt[1]}, {dealt[2], dealt[3], dealt[4]});  // 6, and 2 or 3 for each card given up.
    game.Wait(5);
    EXPECT_FALSE(game.Shows("opponent has left"));
    EXPECT_FALSE(Match().s_matchEnded);
    // Of the five cards dealt, two were played and three given up.
    EXPECT_EQ(Match().OpponentHandSize(), 0);
}

TEST_F(UntrustedPeerOnAServer, IsShownAsItsAccountHoldsItWhateverItPublishes) {
    ExpectToBeShownAsTheAccountHoldsIt();
}

}  // namespace
}  // namespace matchmaking
