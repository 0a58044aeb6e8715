/*
 * Runs the backend, chat and rooms clients against a server that is either embedded in the process
 * or reached over sockets, and expects the same behaviour from both. A helper logs one player in,
 * hands the resulting token to chat and rooms, and turns what they raise into short notices in a
 * queue. Tests make a call, then run frames until the next notice comes, so a missing, extra or
 * misplaced notice fails. The later tests use the embedded link alone, to lose answers and to end
 * the game in the middle of a call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

#include "app/embedded_server/EmbeddedLink.h"
#include "engine/routines/Routine.h"
#include "platform/backend/BackendClient.h"
#include "platform/chat/ChatClient.h"
#include "platform/rooms/RoomsClient.h"
#include "protocol/backend/AccountCalls.h"
#include "protocol/backend/EconomyCalls.h"
#include "protocol/backend/Envelope.h"
#include "protocol/backend/FriendCalls.h"
#include "protocol/backend/FunctionCalls.h"
#include "support/OtherGame.h"

namespace platform {
namespace {

using namespace protocol;
using testing::ElementsAre;

/// One player's three clients. `heard` lists what the chat and the rooms have raised.
struct Clients : QObject {
    Clients(support::Driver& driver, const std::string& device) : game(driver) {
        // The login comes first because the token is asked for in its session and the player id is
        // half of what chat and rooms sign in with. Either call failing ends the construction with
        // an exception, as value() throws on an empty answer.
        id = Call(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = device}).value().PlayerId;
        const AuthValues auth{id, Call(GetPhotonAuthenticationTokenRequest{}).value().Token};
        chat.SetAuthValues(auth);
        rooms.SetAuthValues(auth);
        // The chat is serviced once at the end of every frame, so its notices arrive while a test
        // runs frames.
        engine::Runtime::Current().OnFrameEnd.Subscribe(this, [this] { chat.Service(); });
        chat.OnConnected.Subscribe(this, [this] { heard.push_back("chat up"); });
        chat.OnDisconnected.Subscribe(this, [this] { heard.push_back("chat down"); });
        chat.OnStatusUpdate.Subscribe(
            this, [this](std::string, int status) { heard.push_back(fmt::format("status {}", status)); });
        rooms.OnConnectedToMaster.Subscribe(this, [this] { heard.push_back("rooms up"); });
        rooms.OnDisconnected.Subscribe(this, [this] { heard.push_back("rooms down"); });
        rooms.OnJoinRandomFailed.Subscribe(this, [this] { heard.push_back("no room"); });
        rooms.OnJoinedRoom.Subscribe(this, [this] { heard.push_back("joined"); });
        rooms.OnPlayerLeftRoom.Subscribe(this, [this](RoomPlayer) { heard.push_back("left"); });
        rooms.OnEvent.Subscribe(this, [this](std::uint8_t, RoomValue value, int) { values.push_back(value); });
        // The value goes into the same list as those of events, which lets a test compare the
        // order of both kinds together. The notice tells by the sender's id whether the call was
        // the player's own.
        rooms.OnRemoteCall.Subscribe(this, [this](std::string name, RoomValue value, std::string sender) {
            values.push_back(value);
            heard.push_back(name + (sender == id ? " of mine" : " of theirs"));
        });
    }

    // Sends a request and runs frames until it is answered. A failure gives an empty result and
    // leaves its code in `error`, which a later success does not reset, so read it only after an
    // empty result. The callbacks refer to a local, so this waits for the answer before returning.
    template <class Request>
    std::optional<typename Request::Result> Call(const Request& request, const std::string& requestId = {}) {
        const engine::Pending<std::optional<typename Request::Result>> answer;
        backend.Send(
            this, request, answer.Resolver(),
            [&](const PlayFabError& failure) {
                error = failure.code;
                answer.Resolve();
            },
            requestId);
        EXPECT_FALSE(answer.IsDone()) << "an answer comes in a later frame";
        game.Until([&] { return answer.IsDone(); }, "the answer", 600);
        return answer.Result();
    }

    // Takes the oldest notice off the queue and compares it. It does not search for a match, so
    // notices must be expected in the order in which they come.
    void Expect(const std::string& notice) {
        game.Until([&] { return !heard.empty(); }, notice, 600);
        EXPECT_EQ(heard.front(), notice);
        heard.pop_front();
    }

    support::Driver& game;
    BackendClient backend;
    ChatClient chat;
    RoomsClient rooms;
    std::string id;
    PlayFabErrorCode error{};
    std::deque<std::string> heard;
    // Never emptied, unlike `heard`, so it holds everything received since the player was made.
    std::vector<RoomValue> values;
};

class ServerClients : public testing::TestWithParam<std::string> {
protected:
    ServerClients()
        : shared(GetParam() == "OverSockets" ? std::make_unique<support::SharedServer>() : nullptr),
          game({.start = false, .serverUrl = shared ? shared->server.Url() : ""}) {
        app::Game::LinkToServer();
    }

    // Empty for the embedded server. It stands before `game` because the game's address is taken
    // from it, and so it also outlives the game.
    std::unique_ptr<support::SharedServer> shared;
    support::Driver game;
};
// Names the tests after the way the server is reached, so the name ends in Embedded or OverSockets
// and not in an index.
INSTANTIATE_TEST_SUITE_P(, ServerClients, testing::Values("Embedded", "OverSockets"),
                         [](const auto& way) { return way.param; });

TEST_P(ServerClients, TwoPlayersBecomeFriendsSeeEachOtherAndExchangeEventsInOrder) {
    Clients host(game, "1");
    Clients guest(game, "2");
    host.Call(ExecuteCloudScriptRequest{"SendFriendRequest", {{"receiverID", guest.id}}});
    guest.Call(ExecuteCloudScriptRequest{"AcceptFriendRequest", {{"friendID", host.id}}});
    EXPECT_THAT(*host.Call(GetFriendsListRequest{})->Friends.at(0).Tags, ElementsAre(kFriendConfirmedTag));

    // Before the chat is connected a status cannot be set, and the call says so by its result.
    EXPECT_FALSE(host.chat.SetOnlineStatus(2));
    for (Clients* each : {&host, &guest}) {
        // Set before connecting, so that the guest finds the host's properties as soon as it
        // joins.
        each->rooms.SetPlayerProperties({{"who", each->id}});
        each->chat.Connect("app", "1");
        each->Expect("chat up");
        each->rooms.Connect("1.1.0");
        each->Expect("rooms up");
    }
    host.chat.AddFriends({guest.id});
    // Adding a friend brings the friend's present status, 0, without waiting for a change. The
    // later change to 6 brings a second notice.
    host.Expect("status 0");
    guest.chat.SetOnlineStatus(6);
    host.Expect("status 6");

    // No room matches yet. Once the host has made one whose C1 is 3, the guest's same filter finds
    // it.
    host.rooms.JoinRandomRoom("Ranked", "C1 = 3", 2);
    host.Expect("no room");
    host.rooms.CreateRoom("Ranked", 2, {{"C1", 3}});
    host.Expect("joined");
    guest.rooms.JoinRandomRoom("Ranked", "C1 = 3", 2);
    guest.Expect("joined");
    EXPECT_EQ(guest.rooms.OtherPlayer()->properties.at("who"), RoomValue(host.id));
    EXPECT_TRUE(host.rooms.IsMasterClient() && !guest.rooms.IsMasterClient());

    const CustomValue card{'C', {0, 255, 7}};
    std::vector<RoomValue> sent = {{}, "text", INT32_MIN, card, std::vector<CustomValue>(), std::vector{card, card}};
    // A long run of numbers makes a lost, doubled or reordered event visible, after the six values
    // that cover the different kinds.
    for (int number = 0; number < 200; ++number) sent.emplace_back(number);
    host.rooms.SetRoomProperty("stageSelected", "Lake");
    for (const RoomValue& value : sent) host.rooms.RaiseEvent('R', value);
    // emplace_back adds the card to the expected list and returns it to be sent, which makes 207
    // values. The call goes out last, so once the guest has heard it, the events before it must
    // all have arrived.
    host.rooms.SendRemoteCall("Accept", CallTarget::All, sent.emplace_back(card));
    guest.Expect("Accept of theirs");
    // A call to All comes back to its sender too.
    host.Expect("Accept of mine");
    EXPECT_EQ(guest.values, sent);
    EXPECT_EQ(guest.rooms.RoomProperty("stageSelected"), RoomValue("Lake"));

    // Sent right before leaving: the event must still reach the guest and not be dropped with the
    // connection.
    host.rooms.RaiseEvent('D', "last words");
    host.rooms.Disconnect();
    // Leaving twice must raise one notice, which the empty queue at the end confirms.
    host.rooms.Disconnect();
    EXPECT_FALSE(host.rooms.IsConnectedAndReady());
    host.Expect("rooms down");
    guest.Expect("left");
    EXPECT_EQ(guest.values.back(), RoomValue("last words"));
    EXPECT_TRUE(host.heard.empty());
}

TEST_P(ServerClients, ALostServerIsUnavailableAndEndsEveryConnectionAndAttempt) {
    Clients player(game, "1");
    // A refusal from a server that can be reached has a code of its own, unlike the unavailable
    // one below.
    EXPECT_FALSE(player.Call(PurchaseItemRequest{"no such item"}));
    EXPECT_EQ(player.error, PlayFabErrorCode::UnknownItem);
    player.chat.Connect("app", "1");
    player.Expect("chat up");

    // SIGKILL gives the server process no chance to close its connections. The embedded one is
    // made unreachable instead. The cast to void gives both branches the same type.
    shared ? void(shared->server.Stop(SIGKILL)) : app::EmbeddedLink::Instance().SetReachable(false);
    player.Expect("chat down");
    EXPECT_FALSE(player.Call(GetUserInventoryRequest{}));
    EXPECT_EQ(player.error, PlayFabErrorCode::ServiceUnavailable);
    // Connect reports that an attempt was begun, not that it succeeded. The failure follows as a
    // notice.
    EXPECT_TRUE(player.rooms.Connect("1.1.0"));
    player.Expect("rooms down");
    EXPECT_TRUE(player.chat.Connect("app", "1"));
    player.Expect("chat down");
}

TEST(BackendClient, RepeatsALostCallOnceAndRenewsAnExpiredSession) {
    support::Driver game({.start = false});
    app::Game::LinkToServer();
    Clients player(game, "1");
    const int start = player.Call(GetUserInventoryRequest{})->VirtualCurrency.at("SC");

    // Both attempts carry this id, by which the second is known as a repeat of the first.
    const std::string requestId = BackendClient::NewRequestId();
    app::EmbeddedLink::Instance().LoseAnswers(1, "AddUserVirtualCurrency");
    EXPECT_FALSE(player.Call(AddUserVirtualCurrencyRequest{"SC", 5}, requestId));
    // Sixty days on the session has expired, and the test does not log in again, so the client has
    // to renew it. The balance must be start + 5: a payment applied twice would give start + 10.
    game.JumpClock(60 * 24 * 3600);
    EXPECT_EQ(player.Call(AddUserVirtualCurrencyRequest{"SC", 5}, requestId).value().Balance, start + 5);
    EXPECT_EQ(player.Call(GetUserInventoryRequest{})->VirtualCurrency.at("SC"), start + 5);
}

/// Logs a device in through the embedded link, as the backend client would.
std::string LoginBody(const std::string& device, bool create) {
    // Each body has a new request id, so a second login of the same device is a call of its own
    // and not a repeat.
    return ToJsonText(
        RequestEnvelope{"", BackendClient::NewRequestId(),
                        ToJson(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = device, .CreateAccount = create})});
}

TEST(EmbeddedLink, AnswersInOrderOnTheMainThreadButNeverInsideTheCall) {
    support::Driver game({.start = false});
    app::Game::LinkToServer();
    auto& link = app::EmbeddedLink::Instance();
    std::vector<std::string> answered;
    for (const std::string device : {"1", "2", "3"}) {
        // The callback runs after the loop has moved on, so it keeps its own copy of the device.
        // The thread id is taken here, at the time of posting, to compare with later.
        link.Post(std::string(LoginWithAndroidDeviceIDRequest::CallName), LoginBody(device, true),
                  [&answered, device, main = std::this_thread::get_id()](const std::optional<std::string>& body) {
                      EXPECT_EQ(std::this_thread::get_id(), main);
                      EXPECT_TRUE(FromJsonText<AnswerEnvelope>(body.value()).result.is_object());
                      answered.push_back(device);
                  });
    }
    // Nothing may be answered before a frame has run, however quick the embedded server is.
    EXPECT_THAT(answered, ElementsAre());
    game.Step();
    EXPECT_THAT(answered, ElementsAre("1", "2", "3"));
    EXPECT_FALSE(link.AwaitAnswers());
}

TEST(EmbeddedLink, ACallUnderWayWhenTheGameEndsIsStillApplied) {
    support::Driver game({.start = false});
    app::Game::LinkToServer();
    bool answered = false;
    const std::string login(LoginWithAndroidDeviceIDRequest::CallName);
    // No frame runs between this and the restart, so the call is still unanswered when the game
    // ends.
    app::EmbeddedLink::Instance().Post(login, LoginBody("new", true), [&](const auto&) { answered = true; });
    game.Restart();
    app::Game::LinkToServer();
    EXPECT_FALSE(answered);
    // This login may not create an account, so it succeeds only if the first one was applied
    // although its callback never ran.
    const auto again = support::PostAndWait(app::EmbeddedLink::Instance(), login, LoginBody("new", false));
    EXPECT_FALSE(FromJsonText<AnswerEnvelope>(again.value()).error);
}

}  // namespace
}  // namespace platform
