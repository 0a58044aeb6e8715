/*
 * Acts as the second player of a fight through a rooms client and account of its own. The
 * constructor publishes a deck, opens a room and returns once it is inside, so the game can be
 * started afterwards. From then on the event handler answers the opening exchange by itself, while
 * tests send selections and later hand-shakes through the public methods.
 */
#pragma once

#include "matchmaking/wire/MatchProperties.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomsClient.h"
#include "player/staff/StaffState.h"
#include "server_support/Account.h"
#include "support/Driver.h"

namespace fight::testing {

/// The other player of an online fight, on the embedded server. It deals cards and starts the fight by itself;
/// everything else it says, and when, is up to the test.
class ScriptedPeer {
public:
    using Cards = std::vector<player::CardState>;

    platform::RoomsClient rooms;
    // Counts the F events received since construction and is never reset, so tests compare it with
    // a running total.
    int moveHandShakesHeard = 0;

    /// Waits in a room for the game's next single fight, and so is its master.
    ScriptedPeer(support::Driver& driver, const Cards& deck) {
        // Without std::ref, bind_front would store a copy of the driver instead of using the
        // test's own.
        server_support::Account account(std::bind_front(Call, std::ref(driver)), "the other device");
        rooms.SetAuthValues({account.Id(), account.Call(protocol::GetPhotonAuthenticationTokenRequest{}).Token});
        const auto signedDeck = matchmaking::SignedDeck::Sign(deck).value();
        rooms.SetPlayerProperties(matchmaking::OwnProperties(player::StaffState("Ilse", 0, false), deck, signedDeck));

        // The handlers are subscribed before Connect so that no event is missed. They capture
        // this, so the peer must stay at the address where it was built.
        rooms.OnConnectedToMaster.Subscribe(&rooms, [this] {
            rooms.CreateRoom("SingleFight", 2, {{"C0", 0}, {"C1", 1}});
        });
        rooms.OnPlayerEnteredRoom.Subscribe(&rooms, [this](const platform::RoomPlayer& player) {
            const matchmaking::PublishedPlayer game(player.properties);
            _gameDeck = game.Deck();
            rooms.SetRoomProperty(matchmaking::c_stageProperty, game.Stage());  // Which settles the match.
        });
        rooms.OnEvent.Subscribe(&rooms, [this](auto code, const auto& content, int) { OnEvent(code, content); });
        rooms.Connect(platform::Device::Instance().ApplicationVersion());
        driver.Until([this] { return rooms.InRoom(); }, "the peer's room");
    }

    // Both calls go out even when nothing is discarded; the second then carries an empty list.
    void Accept(const Cards& cards, const Cards& discarded = {}) {
        Send("OnAcceptSelection", cards);
        Send("OnDiscardCards", discarded);
    }

    void Send(const std::string& call, const Cards& cards) {
        std::vector<protocol::CustomValue> values;
        for (const auto& card : cards) values.push_back({'C', matchmaking::Encode(card)});
        rooms.SendRemoteCall(call, platform::CallTarget::Others, values);
    }

    /// Sends hand-shakes, one per letter.
    void Shake(std::string_view codes) {
        // Each letter is itself the event code, sent in order: "FFD" raises 70, 70 and 68.
        for (const char code : codes) rooms.RaiseEvent(code);
    }

private:
    // Turns the asynchronous post into a plain return value by running the driver until the reply
    // is in. The callback resolves its own copy of the pending answer, which shares its state with
    // the one awaited here.
    static std::string Call(support::Driver& driver, const std::string& call, const std::string& body) {
        const engine::Pending<std::string> answer;
        platform::ServerLink::Instance().Post(call, body, [answer](auto reply) { answer.Resolve(reply.value()); });
        driver.Until([&] { return answer.IsDone(); }, "the answer to " + call);
        return answer.Result();
    }

    void OnEvent(std::uint8_t code, const protocol::RoomValue& content) {
        // The greeting is returned first, followed by the peer's own R request with 5 and then D.
        // Codes without a branch here are ignored.
        if (code == 'H') {
            Shake("H");
            rooms.RaiseEvent('R', 5);
            Shake("D");
        } else if (code == 'R') {
            // The hand is dealt from the game's deck, not the peer's, using the number in the
            // event, which must be an int32 or std::get throws.
            const auto dealt = _gameDeck.Deal(std::get<std::int32_t>(content), std::numeric_limits<int>::max());
            rooms.RaiseEvent('S', AsRoomValue(matchmaking::PayloadType::ByteArrays, matchmaking::Encode(dealt)));
        } else if (code == 'F') {
            ++moveHandShakesHeard;
        }
    }

    // Filled when the game enters the room, which has to happen before its R event arrives.
    matchmaking::OpponentDeck _gameDeck;
};

}  // namespace fight::testing
