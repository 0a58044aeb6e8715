#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <thread>

#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/AccountCalls.h"
#include "server_support/Account.h"
#include "social/presence/PhotonChatMessage.h"
#include "support/Navigation.h"
#include "support/OtherGame.h"
#include "support/Veteran.h"
#include "tools/time/TimeManager.h"

namespace journeys {
namespace {

constexpr const char* kIncoming = "ChallengeFriendNotificationPopUp";

/// A friend on the shared server who sends the player a challenge about a hundred times a second, from a thread of its
/// own, until it is destroyed.
class Pest {
public:
    Pest(const support::SharedServer& shared, const std::string& victimId)
        : _victimId(victimId), _account(server_support::OverHttp(shared.server.Port()), "pest") {
        _account.Call(protocol::UpdateUserTitleDisplayNameRequest{"pest"});
        _account.Function("SendFriendRequest", {{"receiverID", victimId}});
        _chat = _account.Connect(shared.server.Port(), protocol::kChatService);
    }

    const std::string& Id() const { return _account.Id(); }

    void StartFlooding() {
        social::PhotonChatMessage challenge{"pest", "", "", social::PhotonChatMessageType::ChallengeRequest,
                                            platform::Device::Instance().ApplicationVersion()};
        const std::string frame =
            protocol::EncodeFrame(protocol::PrivateMessageFrame{_victimId, protocol::ToJsonText(challenge)});
        _flood = std::jthread([this, frame](std::stop_token stop) {
            constexpr int kMostSent = 20'000;
            for (int count = 0; count < kMostSent && !stop.stop_requested() && _chat->Send(frame); ++count) {
                ++sent;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }

    std::atomic<int> sent = 0;

private:
    std::string _victimId;
    server_support::Account _account;
    std::unique_ptr<server_support::FrameClient> _chat;
    std::jthread _flood;  // Last, so that it stops before the connection goes.
};

// A friend who floods challenges can be removed: one decline quiets them for long enough to reach the friends screen,
// and the start-up screens never show a challenge, so that a restart leads home.
TEST(ChallengeFlood, LeavesTheFriendsScreenReachableAndThePestRemovable) {
    constexpr double kPatience = 600;
    support::SharedServer shared;
    support::Driver game({.serverUrl = shared.server.Url()});
    support::StartAsVeteran(game, "ash");
    Pest pest(shared, player::PlayFabManager::Instance()->PlayerID());
    bool befriended = false;
    player::PlayFabManager::Instance()->AcceptFriendRequest(pest.Id(), [&] { befriended = true; });
    game.Until([&] { return befriended; }, "the friendship", kPatience);

    std::size_t mostOnScreen = 0;
    const auto challengeShows = [&] {
        const auto scenes = game.Scenes();
        mostOnScreen = std::max<std::size_t>(mostOnScreen, std::ranges::count(scenes, kIncoming));
        return std::ranges::find(scenes, kIncoming) != scenes.end();
    };
    pest.StartFlooding();
    game.Until(challengeShows, "the first challenge", kPatience);

    game.Restart();
    support::PassFirstScreens(game);
    game.Wait(3);
    EXPECT_FALSE(challengeShows()) << "over the loading screen";
    game.Tap("play");
    game.UntilScene("MainAccessScene", kPatience);
    support::CloseAllPopups(game);
    game.Until(challengeShows, "a challenge at home", kPatience);
    game.Tap("decline", kPatience);
    game.UntilGone(kIncoming, kPatience);
    // The server lets a challenge through each second of real time, and the quiet runs on the game's clock, which
    // outruns it: both must pass, however fast the machine.
    const auto expectQuiet = [&](const char* when) {
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        const protocol::DateTime gameEnd = tools::Now().AddSeconds(30);
        while ((std::chrono::steady_clock::now() < realEnd || tools::Now() < gameEnd) && !challengeShows()) game.Step();
        EXPECT_FALSE(challengeShows()) << when;
    };
    expectQuiet("after the decline");

    // Quicker than a challenge's own time-out, after which a gap would let a tap through.
    constexpr double kQuickly = 10;
    game.Tap("social", kQuickly);
    game.UntilScene("SocialScreen", kQuickly);
    game.Tap("friend.pest/remove", kPatience);
    game.Tap("ok", kQuickly);
    game.Until([&] { return !challengeShows() && !game.IsShown("friend.pest"); }, "the removal", kPatience);
    expectQuiet("after the removal");
    EXPECT_EQ(mostOnScreen, 1u);
    EXPECT_GT(pest.sent, 200) << "a flood of about a hundred a second";
}

}  // namespace
}  // namespace journeys
