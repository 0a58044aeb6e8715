#include <gmock/gmock.h>
#include <thread>

#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/FriendCalls.h"
#include "protocol/backend/StatisticCalls.h"
#include "server_support/Account.h"
#include "social/presence/PhotonChatMessage.h"
#include "support/OtherGame.h"
#include "support/Veteran.h"

namespace journeys {
namespace {

using server_support::Account;

constexpr double kPatience = 600;
constexpr int kClientThreads = 16;

/// Strangers made all at once on the shared server, each on a connection of its own.
std::vector<Account> MakeStrangers(const support::SharedServer& shared, const std::string& prefix, int count,
                                   const std::function<void(Account&)>& prepare) {
    std::vector<std::optional<Account>> made(count);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kClientThreads; ++thread) {
        threads.emplace_back([&, thread] {
            const auto backend = server_support::OverHttp(shared.server.Port());
            for (int each = thread; each < count; each += kClientThreads) {
                Account& stranger = made[each].emplace(backend, prefix + std::to_string(each));
                stranger.Call(protocol::UpdateUserTitleDisplayNameRequest{prefix + std::to_string(each)});
                prepare(stranger);
            }
        });
    }
    threads.clear();
    std::vector<Account> strangers;
    for (auto& stranger : made) strangers.push_back(std::move(*stranger));
    return strangers;
}

/// Asks as a game does: the request, and then a word on the chat, which the player's game checks with its list.
void Ask(const support::SharedServer& shared, Account& stranger) {
    const std::string& victim = player::PlayFabManager::Instance()->PlayerID();
    stranger.Function("SendFriendRequest", {{"receiverID", victim}});
    const auto chat = stranger.Connect(shared.server.Port(), protocol::kChatService);
    const social::PhotonChatMessage notice{"", "", "", social::PhotonChatMessageType::FriendRequest, {}};
    chat->Send(protocol::EncodeFrame(protocol::PrivateMessageFrame{victim, protocol::ToJsonText(notice)}));
}

/// As many statistics as a player may hold, with names as long as they may be.
void ScoreAllOver(Account& stranger) {
    constexpr int kMostStatistics = 1024;
    constexpr int kUpdatesPerCall = 256;
    for (int first = 0; first < kMostStatistics; first += kUpdatesPerCall) {
        std::vector<protocol::StatisticUpdate> updates;
        for (int occurrence = first; occurrence < first + kUpdatesPerCall; ++occurrence) {
            updates.push_back({fmt::format("HarbourCup{:0>54}", occurrence), occurrence, {}});
        }
        stranger.Call(protocol::UpdatePlayerStatisticsRequest{updates});
    }
}

/// On a connection of its own, since the server has closed those that stayed idle meanwhile.
bool HasFriends(const support::SharedServer& shared, Account stranger) {
    stranger.transport = server_support::OverHttp(shared.server.Port());
    return !stranger.Call(protocol::GetFriendsListRequest{}).Friends.empty();
}

/// Plays on until `done` holds, for at most `seconds` of real time, however fast the game's clock runs. It looks four
/// times a second, so as not to crowd the game's own calls out.
bool WithinRealSeconds(support::Driver& game, double seconds, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (auto nextLook = Clock::now();; game.Step()) {
        if (Clock::now() < nextLook) continue;
        if (done()) return true;
        if (Clock::now() > end) return false;
        nextLook = Clock::now() + std::chrono::milliseconds(250);
    }
}

/// Declines the requests that the friends screen offers, one pop-up at a time.
void DeclineAll(support::Driver& game, int count) {
    for (int declined = 0; declined < count; ++declined) {
        game.Until([&] { return game.CanTap("decline"); }, "request " + std::to_string(declined), kPatience);
        game.Tap("decline");
        game.Until([&] { return !game.CanTap("decline"); }, "the declined request's pop-up to close", kPatience);
    }
}

// Strangers who heap statistics on themselves and requests on the player neither slow the player's friends list
// down nor hold back what the player answers them.
TEST(Strangers, CannotSilenceThePlayersAnswers) {
    constexpr int kMostWaiting = 100;
    constexpr double kPromptly = 30;
    support::SharedServer shared;
    support::Driver game({.serverUrl = shared.server.Url()});
    support::StartAsVeteran(game, "ash");
    Account mate(server_support::OverHttp(shared.server.Port()), "mate");
    mate.Call(protocol::UpdateUserTitleDisplayNameRequest{"mate"});
    Ask(shared, mate);
    bool befriended = false;
    player::PlayFabManager::Instance()->AcceptFriendRequest(mate.Id(), [&] { befriended = true; });
    game.Until([&] { return befriended; }, "the friendship", kPatience);
    game.Tap("social", kPatience);
    game.Find("friend.mate/remove", kPatience);

    std::vector<Account> strangers = MakeStrangers(shared, "heavy", 20, [&](Account& stranger) {
        ScoreAllOver(stranger);
        Ask(shared, stranger);
    });
    std::ranges::move(
        MakeStrangers(shared, "plain", kMostWaiting - 20, [&](Account& stranger) { Ask(shared, stranger); }),
        std::back_inserter(strangers));
    Account late(server_support::OverHttp(shared.server.Port()), "late");
    EXPECT_EQ(late.Refusal(protocol::ExecuteCloudScriptRequest{
                  "SendFriendRequest", {{"receiverID", player::PlayFabManager::Instance()->PlayerID()}}}),
              "NotAllowed");

    // The player's own list, as the game gets it.
    const auto backend = server_support::OverHttp(shared.server.Port());
    Account victim(backend, platform::Device::Instance().UniqueIdentifier());
    std::size_t listBytes = SIZE_MAX;  // Unless the answer is one that a client may read.
    try {
        const protocol::RequestEnvelope call{victim.login.Session, "list", protocol::Json::object()};
        listBytes = backend("GetFriendsList", protocol::ToJsonText(call)).size();
    } catch (const std::exception&) {
    }
    EXPECT_LT(listBytes, 200'000u) << "bytes in the player's friends list";

    // While the game still takes in the strangers' notices.
    game.Tap("friend.mate/remove", kPatience);
    game.Tap("ok", kPatience);
    EXPECT_TRUE(WithinRealSeconds(game, kPromptly, [&] { return !HasFriends(shared, mate); })) << "the removal";

    std::size_t waiting = 0;
    const auto declinesArrived = [&] {
        victim.transport = server_support::OverHttp(shared.server.Port());
        waiting = victim.Call(protocol::GetFriendsListRequest{}).Friends.size();
        return waiting == 0;
    };
    for (const int wave : {0, 1, 2}) {
        if (wave > 0) {
            std::ranges::move(MakeStrangers(shared, fmt::format("wave{}.", wave), kMostWaiting,
                                            [&](Account& stranger) { Ask(shared, stranger); }),
                              std::back_inserter(strangers));
        }
        DeclineAll(game, kMostWaiting);
        ASSERT_TRUE(WithinRealSeconds(game, kPromptly, declinesArrived))
            << waiting << " declines of wave " << wave << " have not arrived";
    }
    EXPECT_EQ(std::ranges::count_if(strangers, [&](const Account& stranger) { return HasFriends(shared, stranger); }),
              0);
}

}  // namespace
}  // namespace journeys
