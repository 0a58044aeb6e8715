/*
 * Checks that a game fetches another player's picture from the web only if its address lies on the
 * host named by the pictureHost setting. A picture address is planted in the server's database,
 * and the game then meets it in a leaderboard row, a friend request and a friend's challenge. A
 * small host on loopback counts the connections, so that every view can be held against what the
 * case expects.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include "player/backend/PlayFabManager.h"
#include "protocol/backend/StatisticCalls.h"
#include "server/storage/Database.h"
#include "server_support/Account.h"
#include "social/presence/PhotonChatMessage.h"
#include "support/Navigation.h"
#include "support/OtherGame.h"
#include "support/Veteran.h"

namespace social {
namespace {

/// A web host on loopback that counts the connections that reach it, and answers none of them.
class WatchedHost {
public:
    WatchedHost() {
        // No port is given, so the system picks a free one and Address has to ask the server for
        // it.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* connection = _server.nextPendingConnection()) {
                ++connections;
                connection->close();
                // The socket is still in use while its signals run, so its deletion is left to the
                // event loop.
                connection->deleteLater();
            }
        });
    }

    std::string Address(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}/{}", _server.serverPort(), path);
    }

    int connections = 0;

private:
    QTcpServer _server;
};

TEST(OutsidePictures, AreFetchedOnlyFromTheHostThatTheSettingNamesWhateverTheServerHolds) {
    const struct {
        std::string pictureHost;
        bool fetched;
    } cases[] = {{"", false}, {"example.org", false}, {"127.0.0.1", true}};
    for (const auto& [pictureHost, fetched] : cases) {
        support::SharedServer shared;
        WatchedHost outside;
        server_support::Account stranger(server_support::OverHttp(shared.server.Port()), "stranger's device");
        stranger.Call(protocol::UpdateUserTitleDisplayNameRequest{"stranger"});
        const std::string avatar = outside.Address("avatar.png") + "::AvatarFrame.Plain";
        // The server itself turns such an address down, so an ordinary call could not put it where
        // the game would meet it.
        EXPECT_EQ(stranger.Refusal(protocol::UpdateAvatarUrlRequest{avatar}), "InvalidRequest");
        // As a server that took any avatar may have stored it.
        server::Database(fmt::format("sqlite:{}", shared.folder.filePath("server.db").toStdString()))
            .Execute("UPDATE players SET avatar_url = ? WHERE id = ?", avatar, stranger.Id());
        stranger.Call(protocol::UpdatePlayerStatisticsRequest{{{"Medals", 120, {}}}});

        support::Driver game({.serverUrl = shared.server.Url(), .pictureHost = pictureHost});
        const auto expectFetched = [&](const char* view) {
            // The wait gives a fetch time to arrive, which matters most where none is expected.
            game.Wait(1);
            // The exchange sets the count back to 0, so the next view is judged by its own
            // connections.
            EXPECT_EQ(std::exchange(outside.connections, 0) > 0, fetched)
                << view << " with the picture host \"" << pictureHost << "\"";
        };
        support::StartAsVeteran(game, "ash");
        game.Tap("social");
        game.UntilScene("SocialScreen");
        game.Tap("tabLeaderboard");
        game.Until(
            [&] { return game.IsShown("place.1") && game.TextOf("place.1").find("stranger") != std::string::npos; },
            "the stranger's row");
        expectFetched("a leaderboard row");
        support::CloseAllPopups(game);
        game.Back();
        // Sent while the social screen is closed, so that opening it brings up the request.
        stranger.Function("SendFriendRequest", {{"receiverID", player::PlayFabManager::Instance()->PlayerID()}});
        game.Tap("social");
        game.UntilScene("FriendRequestPopUp");
        EXPECT_TRUE(game.Shows("stranger wants")) << pictureHost;
        expectFetched("a friend request");

        // The challenge below has to come from a friend, so the request is accepted first.
        game.Tap("accept");
        support::Settle(game);
        support::CloseAllPopups(game);
        game.Back();
        const auto chat = stranger.Connect(shared.server.Port(), protocol::kChatService);
        // This time the address travels inside the chat message, so the game gets it straight from
        // the sender and not from the stored profile.
        const PhotonChatMessage challenge{"stranger", avatar, "Logo", PhotonChatMessageType::ChallengeRequest, "1.1.0"};
        chat->Send(protocol::EncodeFrame(protocol::PrivateMessageFrame{player::PlayFabManager::Instance()->PlayerID(),
                                                                       protocol::ToJsonText(challenge)}));
        game.UntilScene("ChallengeFriendNotificationPopUp");
        expectFetched("a friend's challenge");
    }
}

}  // namespace
}  // namespace social
