/*
 * Runs the server as a separate process and tests it from outside, through HTTP calls and through
 * the framed connections of the chat and the rooms. A test typically makes scratch content, starts
 * a server on it, logs players in through Account, and judges by answers, closed connections, the
 * exit status or the log. The server has to start first, because clients need its port. Tests that
 * read the log of a running server stop it beforehand, so that the text is complete. Tests about
 * silence set a short timeout of their own.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "BackendFixture.h"
#include "protocol/backend/EconomyCalls.h"
#include "server/transport/SocketServer.h"
#include "server_support/ServerProcess.h"

namespace server {
namespace {

using namespace protocol;
using namespace server_support;

// Overlapping finds count too, since the search resumes one character on: "aa" is in "aaa" twice.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::vector<std::string> Arguments(const ScratchContent& scratch, const std::string& url, const char* timeout = "20") {
    return {"--content", scratch.Folder(), "--database", url, "--timeout", timeout};
}

ON_BOTH_DATABASES(StoppedServer);

// A buyer numbers its request ids by the answers it holds, so the first id without an answer is
// the one sent again after the restart. With 30 answers, buy0 to buy29 are done and buy30 is
// repeated: if it was stored before the kill, its old item must come back, and if not, it is
// bought now. Either way the inventory must equal the list of answers, in the same order.
TEST_P(StoppedServer, KilledInAStreamOfPurchasesItHasEveryAnsweredOneExactlyOnce) {
    constexpr int kBuyers = 4;
    std::vector<std::vector<std::string>> answered(kBuyers);
    const auto buy = [](Account& buyer, std::size_t number) {
        return buyer.Call(PurchaseItemRequest{"gift", 0, "SC"}, "buy" + std::to_string(number))
            .Items.at(0)
            .ItemInstanceId;
    };
    {
        ServerProcess server(Arguments(scratch, url));
        std::atomic<int> busyBuyers = 0;
        // Declared after the server, so the threads are joined before it is destroyed. They end
        // because the kill makes their calls throw.
        std::vector<std::jthread> buyers;
        for (int index = 0; index < kBuyers; ++index) {
            // Each thread writes to its own vector, and the outer one does not grow meanwhile, so
            // no lock is needed. The Account is made, and so logged in, on the main thread before
            // its own thread starts.
            buyers.emplace_back([&, &mine = answered[index],
                                 buyer = Account(OverHttp(server.Port()), std::to_string(index))]() mutable {
                try {
                    while (true) {
                        mine.push_back(buy(buyer, mine.size()));
                        // The comparison adds one at the 25th answer and zero otherwise, so the
                        // kill waits until all four buyers are in full flow.
                        busyBuyers += mine.size() == 25;
                    }
                } catch (const std::exception&) {
                    // Filling the count also releases the waiting loop below if the server dies
                    // early, which would otherwise spin forever.
                    busyBuyers = kBuyers;  // The server has gone.
                }
            });
        }
        while (busyBuyers < kBuyers) std::this_thread::yield();
        server.Stop(SIGKILL);
    }

    const ServerProcess server(Arguments(scratch, url));
    for (int index = 0; index < kBuyers; ++index) {
        // The same device id must lead back to the same player after the restart, or the inventory
        // would be a stranger's.
        Account buyer(OverHttp(server.Port()), std::to_string(index));
        EXPECT_GE(answered[index].size(), 25u);
        answered[index].push_back(buy(buyer, answered[index].size()));  // The one that was cut off, sent again.
        std::vector<std::string> stored;
        for (const auto& item : buyer.Call(GetUserInventoryRequest{}).Inventory) stored.push_back(item.ItemInstanceId);
        EXPECT_EQ(stored, answered[index]);
    }
}

ON_BOTH_DATABASES(SharedServer);

// Of the requests draw0 to draw1999, the table must end up with exactly draw1500 to draw1999. Both
// sides are sets, so the order of the rows does not matter.
TEST_P(SharedServer, KeepsAPlayersLast500AnswersWithinOneSession) {
    const ServerProcess server(Arguments(scratch, url));
    Account player(OverHttp(server.Port()), "1");
    // The number settles the request id, so a second call with the same number repeats a request
    // rather than making a new draw.
    const auto draw = [&](int number) {
        return player
            .Call(ExecuteCloudScriptRequest{"openGacha", {{"gachaID", "Chest"}}}, fmt::format("draw{}", number))
            .FunctionResult.value();
    };
    std::vector<std::string> drawn;
    for (int number = 0; number < 2000; ++number) drawn.push_back(draw(number));

    std::set<std::string> kept;
    for (const auto& [id] : Database(url).Rows<std::string>("SELECT request_id FROM answers")) kept.insert(id);
    std::set<std::string> newest;
    for (int number = 1500; number < 2000; ++number) newest.insert(fmt::format("draw{}", number));
    EXPECT_EQ(kept, newest);
    EXPECT_EQ(draw(1500), drawn[1500]) << "the oldest that is kept is still repeated";
}

TEST(SocketServer, RefusesAnEmptyOrDamagedDatabaseInOneLineThatNamesIt) {
    // The keys serve twice: they pick the case, and they are the words the log must contain.
    const std::map<std::string, std::function<void(const std::filesystem::path&)>> damages = {
        {"it is empty", [](const std::filesystem::path& file) { std::ofstream{file}; }},
        {"is damaged", GiveForeignLog},
    };
    for (const auto& [fault, damage] : damages) {
        SCOPED_TRACE(fault);
        const ScratchContent scratch;
        const std::filesystem::path file = scratch.Folder() / "server data.db";
        // The damage needs an existing database to work on. The temporary makes one and is
        // destroyed at the end of the statement, before the damage is done; the empty case skips
        // this and gets a file of zero bytes.
        if (fault != "it is empty") Database{scratch.SqliteUrl()};
        damage(file);
        // Compared again after the failed start, to show that the refusal did not write tables or
        // anything else that changes the file's length.
        const auto size = std::filesystem::file_size(file);
        const std::string log = scratch.Folder() / "server.log";
        EXPECT_ANY_THROW(ServerProcess(Arguments(scratch, scratch.SqliteUrl()), log));

        std::ifstream read(log);
        const std::string text{std::istreambuf_iterator<char>(read), {}};
        EXPECT_THAT(text, testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(fault)));
        EXPECT_EQ(CountOf(text, "\n"), 1) << text;
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

TEST(SocketServer, RelaysWhileStorageWaitsAndAnswersTheWaitingCallAfterSigterm) {
    const ScratchContent scratch;
    ServerProcess server(Arguments(scratch, scratch.SqliteUrl()));
    Account player(OverHttp(server.Port()), "1");
    const auto chat = player.Connect(server.Port(), kChatService);

    // The open transaction keeps the health check waiting on storage until the rollback. Meanwhile
    // the chat must go on relaying, which shows that a blocked call does not hold up the
    // connections.
    Database blocker(scratch.SqliteUrl());
    blocker.Begin();
    HttpClient waiting(server.Port());
    waiting.WriteRaw("GET /healthz HTTP/1.1\r\n\r\n");
    // The player writes to their own id, so each message comes back on the same connection. The
    // rounds stop at the burst, because one more could be dropped by the allowance and leave
    // Receive waiting.
    for (std::size_t round = 0; round < SocketServerSettings().chatAllowance.burst; ++round) {
        chat->Send(EncodeFrame(PrivateMessageFrame{player.Id(), "echo"}));
        ASSERT_TRUE(chat->Receive());
    }

    // The order matters here: the chat must be closed while the call is still blocked, and the
    // rollback comes afterwards, so the 200 is an answer given during shutdown.
    kill(server.Id(), SIGTERM);
    EXPECT_FALSE(chat->Receive());
    blocker.Rollback();
    EXPECT_EQ(waiting.Read().status, 200);
    // Signal 0 sends nothing under POSIX, and SIGTERM has already gone out, so this checks that
    // the server ends by itself with status 0.
    EXPECT_EQ(server.Stop(0), 0);
}

TEST(SocketServer, RefusesWhatIsNoCallAndStaysUp) {
    const ScratchContent scratch;
    const ServerProcess server(Arguments(scratch, scratch.SqliteUrl()));
    EXPECT_THAT(HttpClient(server.Port()).Exchange("/../etc/passwd").body, testing::HasSubstr("no such path"));

    HttpClient oversized(server.Port());
    // The body is announced but not sent, so the 413 has to come from the header alone. The answer
    // still names the call, which is taken from the path.
    oversized.WriteRaw("POST /api/UpdateUserData HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n");
    const auto tooLarge = oversized.Read();
    EXPECT_EQ(tooLarge.status, 413);
    EXPECT_THAT(tooLarge.body, testing::HasSubstr(R"("call":"UpdateUserData")"));
    HttpClient garbage(server.Port());
    // This is no HTTP request, so the connection must end without an answer, and Read throws.
    garbage.WriteRaw("\x16\x03\x01 hello\r\n\r\n");
    EXPECT_ANY_THROW(garbage.Read());
    // The path belongs to the rooms, but an ordinary HTTP request does not open a framed
    // connection.
    EXPECT_EQ(HttpClient(server.Port()).Exchange(std::string(kRoomsService)).status, 400);

    Account player(OverHttp(server.Port()), "1");
    const auto rooms = player.Connect(server.Port(), kRoomsService);
    // One byte over the limit is enough to have the connection closed. The call after it shows
    // that the server and the player's session have outlived all of these.
    rooms->Send(std::string(kMaxFrameBytes + 1, 'j'));
    EXPECT_FALSE(rooms->Receive());
    EXPECT_EQ(player.Refusal(GrantRealMoneyPurchaseRequest{"gems", "test:gems:1"}), "NotAllowed");
}

TEST(SocketServer, RefusesANameThatLooksLikeOneTakenOrShowsAsNothing) {
    const ScratchContent scratch;
    const ServerProcess server(Arguments(scratch, scratch.SqliteUrl()));
    Account alice(OverHttp(server.Port()), "alice");
    Account impostor(OverHttp(server.Port()), "impostor");
    alice.Call(UpdateUserTitleDisplayNameRequest{"alice"});
    // The first letter is the Cyrillic one that looks like a Latin a, so the bytes differ from the
    // taken name while the look does not. The next name hides a zero-width space, which is refused
    // as invalid rather than as taken.
    EXPECT_EQ(impostor.Refusal(UpdateUserTitleDisplayNameRequest{"\u0430lice"}), "NameTaken");
    EXPECT_EQ(impostor.Refusal(UpdateUserTitleDisplayNameRequest{"ali\u200Bce"}), "InvalidName");
    // An empty refusal means the name was accepted: containing a taken name is not enough to be
    // refused.
    EXPECT_EQ(impostor.Refusal(UpdateUserTitleDisplayNameRequest{"alice smith"}), "");
}

TEST(SocketServer, DropsASilentPeerAndTellsItsOpponent) {
    const ScratchContent scratch;
    const ServerProcess server(Arguments(scratch, scratch.SqliteUrl(), "3"));
    // Two more silent peers wait alongside the players: one stops in the middle of its request
    // line, and the other connects without signing in.
    HttpClient slow(server.Port());
    slow.WriteRaw("POST /api/");
    FrameClient anonymous(server.Port(), kChatService);

    const auto patient = Account(OverHttp(server.Port()), "1").Connect(server.Port(), kRoomsService);
    patient->Send(EncodeFrame(SeatRequestFrame{SeatMethod::Create}));
    patient->Receive();
    // From its seat request on, this client is neither read nor written, while patient waits in
    // Receive. The 2 in the PlayerLeft frame below is this second player's number in the room.
    const auto silent = Account(OverHttp(server.Port()), "2").Connect(server.Port(), kRoomsService);
    silent->Send(EncodeFrame(SeatRequestFrame{SeatMethod::Random}));
    EXPECT_EQ(KindOf(*patient->Receive()), FrameKind::PlayerEntered);

    EXPECT_EQ(patient->Receive(), EncodeFrame(PlayerLeftFrame{2}));
    EXPECT_FALSE(anonymous.Receive());
    EXPECT_ANY_THROW(slow.Read());
}

TEST(SocketServer, DropsAPeerThatDoesNotReadAndNotTheOneThatWrites) {
    const ScratchContent scratch;
    // The timeout of 600 is far longer than the test should take, so a dropped peer cannot be put
    // down to silence.
    const ServerProcess server(Arguments(scratch, scratch.SqliteUrl(), "600"));
    Account deaf(OverHttp(server.Port()), "1");
    Account writing(OverHttp(server.Port()), "2");
    // Both players name the same room, with 2 as its last field. A closed connection gives an
    // empty frame, which does not count as being seated.
    const auto seat = [room = writing.Id() + "_" + deaf.Id()](FrameClient& client) {
        client.Send(EncodeFrame(SeatRequestFrame{SeatMethod::Named, room, "", 2}));
        return KindOf(client.Receive().value_or("")) == FrameKind::Seated;
    };
    const auto deafRooms = deaf.Connect(server.Port(), kRoomsService);
    ASSERT_TRUE(seat(*deafRooms));
    const auto writer = writing.Connect(server.Port(), kRoomsService);
    ASSERT_TRUE(seat(*writer));

    const std::string event = ">o" + std::string(4000, 'x');
    FrameKind heard = FrameKind::None;
    // A round sends 50 events of 4002 bytes, about 200 KB, so the 200 rounds offer the deaf player
    // some 40 MB that it does not read. The writer reads one frame a round, which is its echo
    // until the deaf player is dropped and PlayerLeft arrives. The loop's limit turns a server
    // that drops nobody into a failure instead of an endless run.
    for (int round = 0; round < 200 && heard != FrameKind::PlayerLeft; ++round) {
        for (int count = 0; count < 50; ++count) ASSERT_TRUE(writer->Send(event));
        writer->Send(">aecho");
        heard = KindOf(writer->Receive().value());
    }
    EXPECT_EQ(heard, FrameKind::PlayerLeft);
}

// A friend's flood of challenges or follows reaches nobody, and costs the server a line a minute.
TEST(SocketServer, DropsAndLogsWhatAPlayerSendsToTheChatPastTheirAllowance) {
    const ScratchContent scratch;
    const std::string log = scratch.Folder() / "server.log";
    ServerProcess server(Arguments(scratch, scratch.SqliteUrl()), log);
    Account pest(OverHttp(server.Port()), "pest");
    Account victim(OverHttp(server.Port()), "victim");
    pest.Function("SendFriendRequest", {{"receiverID", victim.Id()}});
    victim.Function("AcceptFriendRequest", {{"friendID", pest.Id()}});
    const auto victimChat = victim.Connect(server.Port(), kChatService);
    const auto pestChat = pest.Connect(server.Port(), kChatService);
    const auto pestsOther = pest.Connect(server.Port(), kChatService);
    // Ten at once, and then one a second, over both connections, for follows and messages together.
    constexpr std::size_t kAtOnce = 10;
    const auto start = std::chrono::steady_clock::now();
    pestChat->Send(EncodeFrame(FollowFrame{{victim.Id()}, {}}));
    // The follow takes the first of the ten, so of the 29 messages sent here nine get through and
    // 20 are dropped. Taking turns between the two connections shows that they share one
    // allowance.
    for (std::size_t count = 1; count < 3 * kAtOnce; ++count) {
        (count % 2 == 0 ? pestChat : pestsOther)
            ->Send(EncodeFrame(PrivateMessageFrame{victim.Id(), "flood " + std::to_string(count)}));
    }
    // One and a half seconds after the start, one more is allowed but not yet a second. Its text
    // also marks the end of what the victim should receive, so the loop below needs no timeout.
    std::this_thread::sleep_until(start + std::chrono::milliseconds(1500));
    pestsOther->Send(EncodeFrame(PrivateMessageFrame{victim.Id(), "after a while"}));
    std::vector<std::string> arrived;
    while (arrived.empty() || arrived.back() != "after a while") {
        arrived.push_back(DecodeFrame<PrivateMessageFrame>(victimChat->Receive().value()).value().text);
    }
    // The number is checked and not the texts, as the order between two connections is not fixed.
    ASSERT_EQ(arrived.size(), kAtOnce) << "the follow and nine messages at once, and one a second later";
    EXPECT_EQ(DecodeFrame<StatusFrame>(pestChat->Receive().value())->userId, victim.Id()) << "the first follow";
    server.Stop(SIGTERM);

    std::ifstream file(log);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(CountOf(text, "Dropped flood from 127.0.0.1: "), 1) << text;
    EXPECT_THAT(text, testing::HasSubstr("from player " + pest.Id()));
}

TEST(SocketServer, EndingAFriendshipEndsTheFollowBeforeItsAnswer) {
    const ScratchContent scratch;
    const ServerProcess server(Arguments(scratch, scratch.SqliteUrl()));
    Account ex(OverHttp(server.Port()), "ex");
    Account player(OverHttp(server.Port()), "player");
    ex.Function("SendFriendRequest", {{"receiverID", player.Id()}});
    player.Function("AcceptFriendRequest", {{"friendID", ex.Id()}});
    const auto exChat = ex.Connect(server.Port(), kChatService);
    const auto playerChat = player.Connect(server.Port(), kChatService);
    exChat->Send(EncodeFrame(FollowFrame{{player.Id()}, {}}));
    ASSERT_EQ(exChat->Receive(), EncodeFrame(StatusFrame{player.Id(), 0}));

    player.Function("DeclineFriendRequest", {{"friendID", ex.Id()}});
    // Both frames go over one connection, so a follow that still stood would deliver the status
    // first. Receiving the message next proves its absence without waiting for something that
    // should not come.
    playerChat->Send(EncodeFrame(StatusFrame{"", 4}));
    playerChat->Send(EncodeFrame(PrivateMessageFrame{ex.Id(), "no more"}));
    EXPECT_EQ(exChat->Receive(), EncodeFrame(PrivateMessageFrame{player.Id(), "no more"})) << "and no status before it";
}

TEST(SocketServer, WithAllItsDescriptorsTakenItSaysSoAtTheHealthCheckAndCutsTheQuietOnesByName) {
    const ScratchContent scratch;
    const std::string log = scratch.Folder() / "server.log";
    ServerProcess server(Arguments(scratch, scratch.SqliteUrl(), "2"), log, 64);
    // Let in while there was room, so that its check meets the health check itself rather than the turning away.
    HttpClient early(server.Port());
    ASSERT_EQ(early.Exchange("/healthz").status, 200);
    std::vector<std::unique_ptr<HttpClient>> quiet;
    // These 100 are more than the limit of 64 given to the server. The vector keeps them open, so
    // the places stay taken until the server cuts them.
    for (int count = 0; count < 100; ++count) quiet.push_back(std::make_unique<HttpClient>(server.Port()));
    // A full server may close a new connection before it answers, so a throw is tried again, up to
    // 100 times 50 ms apart. Any answer is returned, including a 503.
    const auto health = [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            try {
                return HttpClient(server.Port()).Exchange("/healthz");
            } catch (const std::exception&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));  // Closed at once, while it was full.
            }
        }
        throw std::runtime_error("no answer from the health check");
    };

    const auto turnedAway = health();
    EXPECT_EQ(turnedAway.status, 503);
    EXPECT_THAT(turnedAway.body, testing::HasSubstr("as many as its descriptors allow"));
    // The earlier connection is already inside, so this 503 comes from the health check itself,
    // with its "healthy" field, whereas the one above went to a newcomer.
    const auto full = early.Exchange("/healthz");
    EXPECT_EQ(full.status, 503);
    EXPECT_THAT(full.body, testing::AllOf(testing::HasSubstr(R"("healthy":false)"),
                                          testing::HasSubstr("as many as its descriptors allow")));
    auto healthy = health();
    for (int attempt = 0; attempt < 100 && healthy.status != 200; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        healthy = health();
    }
    EXPECT_EQ(healthy.status, 200) << "once the quiet ones have timed out";
    server.Stop(SIGTERM);

    std::ifstream file(log);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("Server full from 127.0.0.1: it holds"),
                                     testing::HasSubstr("Time-out from 127.0.0.1: it sent nothing")));
}

TEST(SocketServer, LogsEachKindOfRefusalWithTheAddressAndAFloodOnceAMinute) {
    const ScratchContent scratch;
    const std::string log = scratch.Folder() / "server.log";
    ServerProcess server(Arguments(scratch, scratch.SqliteUrl(), "1"), log);
    Account player(OverHttp(server.Port()), "1");
    const std::string token = player.Call(GetPhotonAuthenticationTokenRequest{}).Token;

    for (int count = 0; count < 100; ++count) player.Refusal(GrantRealMoneyPurchaseRequest{"gems", "test:gems:1"});
    // The copy shares the player's HTTP client but has its own login, so spoiling the session here
    // leaves the player's intact.
    Account stranger = player;
    stranger.login.Session = "not-a-session";
    EXPECT_EQ(stranger.Refusal(GetUserInventoryRequest{}), "NotAuthenticated");
    FrameClient forger(server.Port(), kChatService);
    // The token is genuine but was issued to another id, so the sign-in must be refused.
    forger.Send(EncodeFrame(SignInFrame{"someone else", token, "1"}));
    EXPECT_FALSE(forger.Receive());
    const auto chat = player.Connect(server.Port(), kChatService);
    // The malformed frame carries a token on purpose: the server logs why it closed the
    // connection, and the last check makes sure that the token was not copied into the log.
    chat->Send("x" + token);
    EXPECT_FALSE(chat->Receive());
    FrameClient silent(server.Port(), kRoomsService);
    EXPECT_FALSE(silent.Receive());
    server.Stop(SIGTERM);

    std::ifstream file(log);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (const char* line :
         {"Refused call from 127.0.0.1: GrantRealMoneyPurchase, NotAllowed", "Unknown session from 127.0.0.1",
          "Refused sign-in from 127.0.0.1", "Closed frame from 127.0.0.1: ", "Time-out from 127.0.0.1"}) {
        EXPECT_THAT(text, testing::HasSubstr(line));
    }
    // A summary line would begin with the same words, so a count of one also shows that stopping
    // the server does not write the other 99.
    EXPECT_EQ(CountOf(text, "Refused call"), 1) << "the rest of the flood waits for its minute to end";
    EXPECT_THAT(text,
                testing::Not(testing::AnyOf(testing::HasSubstr(token), testing::HasSubstr(player.login.Session))));
}

}  // namespace
}  // namespace server
