/*
 * Drives the chat and rooms services of an in-process server with encoded frames, and checks what
 * each connection is sent and whether it is closed. Accounts are made and changed through the same
 * server's backend calls, so identity and friendship in the realtime services can be compared with
 * them. The fixture stands between those services and the account data: it answers their questions
 * at once, or holds them so that a test can change something in between. Frames gather in each
 * client until they are taken, so tests empty them before the step they measure. The last test
 * covers the rate limit alone, with made-up times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/backend/AccountCalls.h"
#include "protocol/backend/StatisticCalls.h"
#include "server/embedded/EmbeddedServer.h"
#include "server/realtime/Allowance.h"
#include "server_support/Account.h"
#include "server_support/ScratchContent.h"

namespace server {
namespace {

using namespace protocol;
using server_support::Account;
using testing::ElementsAre;
using testing::IsEmpty;

// One end of a connection. The peer's callbacks write into `frames` and `closed` by reference, so
// a client must stay at one address, and it detaches on destruction before those members go.
// `peer` must be set by then.
struct Client {
    ~Client() { peer->Detach(); }

    template <class Frame>
    void Send(const Frame& frame) {
        peer->Receive(EncodeFrame(frame));
    }
    // Empties the list as it returns it, so the next call shows just what came in between.
    std::vector<std::string> Take() { return std::exchange(frames, {}); }
    // Judges by the first waiting frame, so anything left from before must be taken first. The
    // reply stays in `frames`, for the caller to read or discard. It reports false too when the
    // seat has yet to come, so it suits tests that do not hold the look-ups.
    bool Seat(SeatMethod method, const std::string& place, const std::string& filter = "",
              Json properties = Json::object()) {
        Send(SeatRequestFrame{method, place, filter, 2, std::move(properties), {{"name", id}}});
        return !frames.empty() && KindOf(frames.front()) == FrameKind::Seated;
    }

    std::string id;
    std::shared_ptr<Peer> peer;
    std::vector<std::string> frames;
    bool closed = false;
};

class Realtime : public testing::Test {
protected:
    // The same device gives the same player each time, which is why tests can call this again in
    // place of keeping the account.
    Account Player(const std::string& device) {
        return {[this](const std::string& call, const std::string& body) {
                    return server.Answer({call, body});
                },
                device};
    }

    std::unique_ptr<Client> Open(std::string_view service) {
        auto client = std::make_unique<Client>();
        // The references stay good when the pointer is returned, because moving a unique_ptr does
        // not move the client it owns.
        client->peer = server.Connect(
            service, [&frames = client->frames](std::string frame) { frames.push_back(std::move(frame)); },
            [&closed = client->closed] { closed = true; });
        return client;
    }

    /// The players of the two devices become friends, as their games make them.
    void Befriend(const std::string& asking, const std::string& accepting) {
        Player(asking).Function("SendFriendRequest", {{"receiverID", Player(accepting).Id()}});
        Player(accepting).Function("AcceptFriendRequest", {{"friendID", Player(asking).Id()}});
    }

    // Signs the device's player in and takes the greeting, so the client starts with no frames
    // waiting. Calling it twice for a device gives one player two connections.
    std::unique_ptr<Client> SignIn(std::string_view service, const std::string& device,
                                   const std::string& version = "1") {
        Account player = Player(device);
        auto client = Open(service);
        client->id = player.Id();
        client->peer->Receive(player.SignInFrame(version));
        EXPECT_THAT(client->Take(), ElementsAre(EncodeFrame(SignedInFrame{player.Id()})));
        return client;
    }

    /// The chat's questions about friends, each answered as the backend would have answered when it was asked.
    struct Question {
        std::size_t ids = 0;
        std::function<void()> answer;
    };
    std::vector<Question> questions;
    /// While true, the questions wait for `Answer`.
    bool holdingAnswers = false;

    void Answer() {
        // The list is swapped out first, so a question that an answer leads to goes into a fresh
        // list and does not disturb this loop.
        for (Question& question : std::exchange(questions, {})) question.answer();
    }

    /// The rooms' questions about what a player is shown as, answered as the backend would have answered when asked.
    std::vector<std::function<void()>> lookUps;
    // While true, the look-ups wait until a test runs them itself.
    bool holdingLookUps = false;

    // Declared before the server, which uses its folder and database, so that it is destroyed
    // after the server.
    server_support::ScratchContent scratch;
    EmbeddedServer server{
        std::make_shared<Content>(scratch.Folder(), SystemTime()),
        scratch.SqliteUrl(),
        {SystemTime},
        {.friends =
             [this](const std::string& userId, const std::vector<std::string>& ids,
                    const std::function<void(std::vector<std::string>)>& answer) {
                 // The friends are looked up now and merely delivered later. A held answer
                 // therefore tells how things stood when it was asked, which lets a test make it
                 // out of date.
                 questions.push_back(
                     {ids.size(), [answer, friends = server.FriendsAmong(userId, ids)] { answer(friends); }});
                 // When nothing is held, the answer arrives before this call returns, so most
                 // tests can read the outcome straight after sending.
                 if (!holdingAnswers) Answer();
             },
         .shownPlayer =
             [this](const std::string& userId, const std::function<void(std::optional<ShownPlayer>)>& answer) {
                 // As with friends, what is shown is fixed when asked, whenever it is delivered.
                 lookUps.push_back([answer, shown = server.ShownPlayerOf(userId)] { answer(shown); });
                 if (!holdingLookUps) {
                     for (auto& lookUp : std::exchange(lookUps, {})) lookUp();
                 }
             }}};
};

TEST_F(Realtime, ATokenSignsInOnlyThePlayerItWasIssuedTo) {
    Account owner = Player("1");
    const std::string token = owner.Call(GetPhotonAuthenticationTokenRequest{}).Token;
    // Three ways to fail: another player's id with the owner's token, the owner's id with its
    // login session in place of the token, and a frame sent before any sign-in. Each must close
    // the connection without a reply.
    for (const std::string& frame :
         {EncodeFrame(SignInFrame{Player("2").Id(), token, "1"}),
          EncodeFrame(SignInFrame{owner.Id(), owner.login.Session, "1"}), EncodeFrame(StatusFrame{})}) {
        const auto client = Open(kChatService);
        client->peer->Receive(frame);
        EXPECT_TRUE(client->closed && client->frames.empty()) << frame;
    }
}

TEST_F(Realtime, ARandomJoinFindsOnlyAFreeRoomOfItsVersionLobbyAndFilter) {
    const auto host = SignIn(kRoomsService, "host");
    ASSERT_TRUE(host->Seat(SeatMethod::Create, "Ranked", "", {{"C0", 199}, {"C1", 3}}));
    // Each row misses the host's room for one reason: the version, the lobby, C1 being 3 and not
    // 4, C0 being 199 and so one below the range, and lastly the seeker being the host's own
    // player.
    const struct {
        const char *device, *version, *lobby, *filter;
    } misses[] = {
        {"guest", "2", "Ranked", ""},       {"guest", "1", "SingleFight", ""},
        {"guest", "1", "Ranked", "C1 = 4"}, {"guest", "1", "Ranked", "C0 BETWEEN 200 AND 299 AND C1 = 3"},
        {"host", "1", "Ranked", ""},
    };
    for (const auto& [device, version, lobby, filter] : misses) {
        const auto seeker = SignIn(kRoomsService, device, version);
        // Finding no room is an ordinary outcome, so the connection must stay open.
        EXPECT_FALSE(seeker->Seat(SeatMethod::Random, lobby, filter) || seeker->closed) << lobby << filter;
    }

    auto guest = SignIn(kRoomsService, "guest");
    // Drops the host's own seating reply, so that the later check sees just the guest's arrival.
    host->Take();
    // The upper bound is inclusive: 199 lies within 100 to 199.
    ASSERT_TRUE(guest->Seat(SeatMethod::Random, "Ranked", "C0 BETWEEN 100 AND 199 AND C1 = 3"));
    EXPECT_EQ(DecodeFrame<SeatedFrame>(guest->Take().at(0))->others.at(0).properties["name"], host->id);
    // What the others are shown of the guest is its account's, and it has no name, medals or avatar yet.
    const protocol::Json entered = {
        {"name", guest->id}, {"displayName", ""}, {"medals", 0}, {"avatarURL", ""}, {"avatarFrame", ""}};
    EXPECT_THAT(host->Take(), ElementsAre(EncodeFrame(PlayerEnteredFrame{2, guest->id, entered})));

    guest.reset();
    EXPECT_THAT(host->Take(), ElementsAre(EncodeFrame(PlayerLeftFrame{2})));
    EXPECT_FALSE(SignIn(kRoomsService, "late")->Seat(SeatMethod::Random, "Ranked")) << "the match in it has begun";
}

TEST_F(Realtime, WhoAPlayerIsComesFromItsAccountWhateverItsGameClaims) {
    Player("host").Call(UpdateUserTitleDisplayNameRequest{"Host"});
    Player("host").Call(UpdatePlayerStatisticsRequest{{{"Medals", 12}}});
    const Json claim = {{"displayName", "Somebody"}, {"medals", 9000}, {"avatarURL", "x"}, {"level", 3}};
    // From here three players ask for a seat and none gets it until the look-ups are run below.
    holdingLookUps = true;
    auto leaving = SignIn(kRoomsService, "leaving");
    leaving->Send(SeatRequestFrame{SeatMethod::Create, "Ranked", "", 2, Json::object(), Json::object()});
    const auto host = SignIn(kRoomsService, "host");
    host->Send(SeatRequestFrame{SeatMethod::Create, "Ranked", "", 2, Json::object(), claim});
    const auto hasty = SignIn(kRoomsService, "hasty");
    hasty->Send(SeatRequestFrame{SeatMethod::Create, "Ranked", "", 2, Json::object(), Json::object()});
    ASSERT_FALSE(host->closed || leaving->closed);
    hasty->Send(SeatRequestFrame{SeatMethod::Create, "Ranked", "", 2, Json::object(), Json::object()});
    EXPECT_TRUE(hasty->closed) << "a game that asks again before its seat has come breaks the protocol";
    EXPECT_THAT(host->Take(), IsEmpty()) << "the seat waits for the account";
    // Leaves with its look-up still pending. That answer is delivered below to a connection that
    // is gone, as is the one for the connection closed above, and neither may spoil the host's
    // seat.
    leaving.reset();
    holdingLookUps = false;
    for (auto& lookUp : std::exchange(lookUps, {})) lookUp();
    const auto seated = host->Take();
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(KindOf(seated.front()), FrameKind::Seated);

    const auto guest = SignIn(kRoomsService, "guest");
    ASSERT_TRUE(guest->Seat(SeatMethod::Random, "Ranked"));
    const Json shown = DecodeFrame<SeatedFrame>(guest->Take().at(0))->others.at(0).properties;
    // `level` passes through as claimed, while the name, medals and avatar are the account's: 12
    // medals and not 9000, and an empty avatar in place of "x". `avatarFrame` is added although
    // the claim left it out.
    EXPECT_EQ(shown,
              Json({{"displayName", "Host"}, {"medals", 12}, {"avatarURL", ""}, {"level", 3}, {"avatarFrame", ""}}))
        << "the room of the player who left before its seat came is not offered";
    host->Take();
    // The frame is sent with 0 and reaches the host with 2, the guest's number in the room. The
    // guest's account has no name or medals, so the copied name becomes empty and 9000 becomes 0,
    // while `level` goes through.
    guest->Send(PlayerPropertiesFrame{0, {{"displayName", "Host"}, {"medals", 9000}, {"level", 4}}});
    EXPECT_THAT(host->Take(),
                ElementsAre(EncodeFrame(PlayerPropertiesFrame{2, {{"displayName", ""}, {"medals", 0}, {"level", 4}}})))
        << "a change says no more of who its player is than it named";
}

TEST_F(Realtime, AFriendRoomIsItsTwoPlayersAloneAndRelaysWithTheSendersStamp) {
    const auto first = SignIn(kRoomsService, "1");
    const auto second = SignIn(kRoomsService, "2");
    // The room's name is made of the two players' ids, and a third player is refused whether it
    // asks for the room by name or at random.
    const std::string room = first->id + "_" + second->id;
    ASSERT_TRUE(first->Seat(SeatMethod::Named, room));
    // Both are sent while the sender is alone. The one marked b is kept for whoever joins later,
    // the one marked o is not.
    first->peer->Receive(">bkept");
    first->peer->Receive(">olost");
    EXPECT_FALSE(SignIn(kRoomsService, "3")->Seat(SeatMethod::Named, room));
    EXPECT_FALSE(SignIn(kRoomsService, "3")->Seat(SeatMethod::Random, room));

    ASSERT_TRUE(second->Seat(SeatMethod::Named, room));
    // The seating reply comes first and the kept message after it. The byte after < is the
    // sender's number, here 1.
    EXPECT_THAT(second->Take(), ElementsAre(testing::_, "<\1kept"));
    first->Take();
    // A message marked o goes to the other player alone, and one marked a comes back to its sender
    // too.
    second->peer->Receive(">oone");
    second->peer->Receive(">atwo");
    EXPECT_THAT(first->Take(), ElementsAre("<\2one", "<\2two"));
    EXPECT_THAT(second->Take(), ElementsAre("<\2two"));

    // The same player asking again from a new connection takes over its seat, and the old
    // connection is closed.
    EXPECT_TRUE(SignIn(kRoomsService, "2")->Seat(SeatMethod::Named, room)) << "a dead connection keeps no seat";
    EXPECT_TRUE(second->closed);
}

TEST_F(Realtime, AFrameThatBreaksTheProtocolEndsOnlyItsOwnConnection) {
    const auto filtered = [](const char* filter) { return EncodeFrame(SeatRequestFrame{.filter = filter}); };
    // The filters show how narrow the accepted form is: OR is refused, so is a number too big for
    // 32 bits, and so is a range on C0 without the C1 condition that follows it in the random join
    // test. A status of 7 is refused where 6 is relayed in the presence test. The last message
    // fills the size limit by itself, so its frame exceeds it.
    const std::pair<std::string_view, std::string> cases[] = {
        {kRoomsService, ""},
        {kRoomsService, ">onot in a room"},
        {kRoomsService, filtered("C1 = 1 OR 1 = 1")},
        {kRoomsService, filtered("C1 = 99999999999")},
        {kRoomsService, filtered("C0 BETWEEN 1 AND 2")},
        {kRoomsService, R"(j{"playerProperties":7})"},
        {kRoomsService, R"(j{"maxPlayers":200})"},
        {kChatService, R"(s{"status":7})"},
        {kChatService, "f" + std::string(5000, '[')},
        {kChatService, EncodeFrame(PrivateMessageFrame{"x", std::string(kMaxFrameBytes, 'x')})},
    };
    const auto bystander = SignIn(kChatService, "bystander");
    for (const auto& [service, frame] : cases) {
        // A new connection for each case, since the one before has been closed.
        const auto client = SignIn(service, "1");
        client->peer->Receive(frame);
        EXPECT_TRUE(client->closed) << frame.substr(0, 100);
    }
    EXPECT_FALSE(bystander->closed);
}

TEST_F(Realtime, TheChatPushesPresenceToFollowersAndStampsMessages) {
    Befriend("1", "2");
    const auto follower = SignIn(kChatService, "1");
    auto followed = SignIn(kChatService, "2");
    const std::string id = followed->id;
    const auto status = [&](int value) { return EncodeFrame(StatusFrame{id, value}); };
    // The id in a status frame from a client is ignored: the follower sees this status under the
    // sender's own id.
    followed->Send(StatusFrame{"someone else", 2});
    // The first list is whom to follow, the second whom to stop following. Following brings the
    // present status at once, hence the 2 before the 6.
    follower->Send(FollowFrame{{id}, {}});
    followed->Send(StatusFrame{"", 6});
    EXPECT_THAT(follower->Take(), ElementsAre(status(2), status(6)));

    // A message to a player who is not connected is dropped, and the sender is neither told nor
    // closed.
    follower->Send(PrivateMessageFrame{"absent", "lost"});
    follower->Send(PrivateMessageFrame{id, "hello"});
    // The frame's id names the receiver on the way in and the sender on the way out.
    EXPECT_THAT(followed->Take(), ElementsAre(EncodeFrame(PrivateMessageFrame{follower->id, "hello"})));

    // The player now has two connections. Losing the older one tells the follower nothing, and
    // status 0 goes out when the last one ends.
    auto reconnected = SignIn(kChatService, "2");
    followed.reset();
    EXPECT_THAT(follower->Take(), IsEmpty());
    reconnected.reset();
    EXPECT_THAT(follower->Take(), ElementsAre(status(0)));

    // After this neither the new status nor the end of that short connection reaches the former
    // follower.
    follower->Send(FollowFrame{{}, {id}});
    SignIn(kChatService, "2")->Send(StatusFrame{"", 2});
    EXPECT_THAT(follower->Take(), IsEmpty());
}

TEST_F(Realtime, OnlyAConfirmedFriendCanFollowAPlayersPresence) {
    Befriend("friend", "player");
    // A request that has not been accepted gives no more right to follow than no request at all.
    Player("asker").Function("SendFriendRequest", {{"receiverID", Player("player").Id()}});
    const auto player = SignIn(kChatService, "player");
    player->Send(StatusFrame{"", 2});
    const auto status = [&](int value) { return EncodeFrame(StatusFrame{player->id, value}); };

    for (const char* device : {"stranger", "asker", "friend"}) {
        SCOPED_TRACE(device);
        const auto follower = SignIn(kChatService, device);
        // An unknown id and a player who is no friend are passed over in silence: they do not
        // close the connection or spoil the follow of a real friend in the same frame.
        follower->Send(FollowFrame{{player->id, "made-up", Player("other").Id()}, {}});
        player->Send(StatusFrame{"", 4});
        // Back to 2, so that each round starts from the same status. The friend sees 2 on
        // following, then 4, then 2.
        player->Send(StatusFrame{"", 2});
        if (std::string_view(device) == "friend") {
            EXPECT_THAT(follower->Take(), ElementsAre(status(2), status(4), status(2)));
        } else {
            EXPECT_THAT(follower->Take(), IsEmpty());
        }
        EXPECT_FALSE(follower->closed);
    }
}

// So that a connection that asks again and again for the most it may follow keeps the chat busy for no one else.
TEST_F(Realtime, AFollowGrantedOrBeingCheckedCostsNothingMore) {
    Befriend("follower", "friend");
    const auto follower = SignIn(kChatService, "follower");
    const auto followed = SignIn(kChatService, "friend");
    followed->Send(StatusFrame{"", 2});
    // One friend and 1023 strangers, 1024 ids in all.
    std::vector<std::string> ids = {followed->id};
    while (ids.size() < 1024) ids.push_back("stranger " + std::to_string(ids.size()));

    holdingAnswers = true;
    // Twenty equal requests must lead to a single question while its answer is awaited.
    for (int repeat = 0; repeat < 20; ++repeat) follower->Send(FollowFrame{ids, {}});
    ASSERT_EQ(questions.size(), 1u) << "those being checked are not asked for again";
    EXPECT_EQ(questions.front().ids, ids.size());
    Answer();
    EXPECT_THAT(follower->Take(), ElementsAre(EncodeFrame(StatusFrame{followed->id, 2})));

    // The strangers were refused, so the 1023 of them are asked about again, while the friend is
    // left out and its status is not sent a second time.
    follower->Send(FollowFrame{ids, {}});
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().ids, ids.size() - 1) << "the friend followed already is not asked for";
    Answer();
    EXPECT_THAT(follower->Take(), IsEmpty());
    EXPECT_FALSE(follower->closed);
}

TEST_F(Realtime, AnEndedFriendshipEndsTheFollowBothWaysAtOnce) {
    Befriend("1", "2");
    const auto one = SignIn(kChatService, "1");
    const auto other = SignIn(kChatService, "2");
    one->Send(FollowFrame{{other->id}, {}});
    other->Send(FollowFrame{{one->id}, {}});
    const auto late = SignIn(kChatService, "1");  // Whose question is answered as the friendship ends.
    holdingAnswers = true;
    // The answer is fixed here, while the two are still friends, and delivered after the
    // friendship has ended. It must not grant the follow by then.
    late->Send(FollowFrame{{other->id}, {}});
    one->Take(), other->Take();

    // Declining also ends a friendship already accepted. Either side may do it, and the follows in
    // both directions stop without a new connection.
    Player("2").Function("DeclineFriendRequest", {{"friendID", one->id}});
    Answer();
    one->Send(StatusFrame{"", 4});
    other->Send(StatusFrame{"", 4});
    // Asked after the end, so this question is answered with no friends.
    one->Send(FollowFrame{{other->id}, {}});
    Answer();
    EXPECT_THAT(one->Take(), IsEmpty());
    EXPECT_THAT(late->Take(), IsEmpty());
    EXPECT_THAT(other->Take(), IsEmpty());

    // Friends again, a new follow on the same connection works and brings the status 4 that was
    // sent while nobody was following.
    Befriend("1", "2");
    one->Send(FollowFrame{{other->id}, {}});
    Answer();
    EXPECT_THAT(one->Take(), ElementsAre(EncodeFrame(StatusFrame{other->id, 4})));
}

TEST_F(Realtime, APlayersOldestConnectionMakesWayPastTheLimit) {
    for (const std::string_view service : {kChatService, kRoomsService}) {
        SCOPED_TRACE(service);
        std::vector<std::unique_ptr<Client>> connections;
        // The loop runs to the limit inclusive, so it opens one connection too many and the first
        // has to close.
        for (std::size_t count = 0; count <= RealtimeService::kDefaultConnectionsPerPlayer; ++count) {
            connections.push_back(SignIn(service, "many"));
        }
        EXPECT_TRUE(connections.front()->closed);
        // The projection reads `closed` through each unique_ptr.
        EXPECT_TRUE(std::ranges::none_of(connections | std::views::drop(1), &Client::closed));
        EXPECT_FALSE(SignIn(service, "another")->closed) << "the limit is each player's";
    }

    Befriend("watcher", "many");
    const auto watcher = SignIn(kChatService, "watcher");
    watcher->Send(FollowFrame{{Player("many").Id()}, {}});
    watcher->Take();
    std::vector<std::unique_ptr<Client>> connections;
    for (std::size_t count = 0; count <= RealtimeService::kDefaultConnectionsPerPlayer; ++count) {
        connections.push_back(SignIn(kChatService, "many"));
        connections.back()->Send(StatusFrame{"", 2});
    }
    // One frame for each status sent and none with status 0, although the oldest connection was
    // closed on the way.
    EXPECT_THAT(watcher->Take(), testing::AllOf(testing::SizeIs(connections.size()),
                                                testing::Each(EncodeFrame(StatusFrame{Player("many").Id(), 2}))))
        << "a newer connection keeps the player online";
}

// Ten at once, and then one a second.
TEST(Pace, LetsABurstThroughAtOnceAndThenOneEachInterval) {
    const Allowance allowance{10, std::chrono::seconds(1)};
    Pace pace;
    const auto start = Pace::Clock::time_point() + std::chrono::hours(1);
    // Counts how many of the tries at one moment are let through. The moment is passed in, so the
    // test never waits.
    const auto taken = [&](int times, Pace::Clock::time_point at) {
        int count = 0;
        for (int each = 0; each < times; ++each) count += pace.Take(allowance, at) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(taken(30, start), 10);
    EXPECT_EQ(taken(5, start + std::chrono::milliseconds(999)), 0);
    EXPECT_EQ(taken(5, start + std::chrono::seconds(1)), 1);
    // The grants for the second and third seconds have built up since the last one was taken at 1
    // s. The remaining half second gives nothing yet.
    EXPECT_EQ(taken(5, start + std::chrono::milliseconds(3500)), 2);
    EXPECT_EQ(taken(30, start + std::chrono::minutes(1)), 10) << "full again after a quiet while, and no fuller";
    EXPECT_EQ(Pace().Take(Allowance{}, start), true) << "no burst is no limit";
}

}  // namespace
}  // namespace server
