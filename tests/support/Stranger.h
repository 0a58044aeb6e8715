#pragma once

#include "platform/backend/ServerLink.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/StatisticCalls.h"
#include "server_support/Account.h"
#include "social/presence/PhotonChatManager.h"
#include "support/Driver.h"

namespace social {

/// Another player on the game's embedded server, who does and says exactly what the test wants.
class Stranger : public server_support::Account {
public:
    explicit Stranger(const std::string& name) : Account(Post, name), displayName(name) {
        Call(protocol::UpdateUserTitleDisplayNameRequest{name});
        _chat = platform::ServerLink::Instance().Open(protocol::kChatService,
                                                      {[this](std::string frame) { Hear(frame); }, [] {}});
        _chat->Send(SignInFrame());
        FollowTheGame();
        SetStatus(PlayerStatus::Online);
        support::AwaitServer();
    }

    static std::string GameId() { return player::PlayFabManager::Instance()->PlayerID(); }

    void SetStatus(PlayerStatus status) {
        _chat->Send(protocol::EncodeFrame(protocol::StatusFrame{"", static_cast<int>(status)}));
    }
    void SayRaw(const std::string& text) {
        _chat->Send(protocol::EncodeFrame(protocol::PrivateMessageFrame{GameId(), text}));
    }
    void Say(PhotonChatMessageType type, std::optional<std::string> message = {}) {
        SayRaw(protocol::ToJsonText(PhotonChatMessage{displayName, avatarAddress, "Logo", type, std::move(message)}));
    }
    void Challenge(const std::string& version = "1.1.0") { Say(PhotonChatMessageType::ChallengeRequest, version); }
    void Score(const std::string& statistic, int value) {
        Call(protocol::UpdatePlayerStatisticsRequest{{{statistic, value, {}}}});
    }
    void AskForFriendship() { Function("SendFriendRequest", {{"receiverID", GameId()}}); }
    /// The game accepts; the chat then lets this player follow the game's presence.
    void Befriend() {
        AskForFriendship();
        player::PlayFabManager::Instance()->AcceptFriendRequest(Id(), [this] { FollowTheGame(); });
    }

    /// Ends the friendship on the backend, and says so.
    void Unfriend() {
        Function("DeclineFriendRequest", {{"friendID", GameId()}});
        Say(PhotonChatMessageType::FriendRemoved);
    }

    /// The types of the messages since the last call; of a decline, the end of its reason.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    PlayerStatus gameStatus = PlayerStatus::Offline;
    /// What the messages give as the sender's name.
    std::string displayName;
    /// What the messages give as the sender's avatar; by default one that the game must not open.
    std::string avatarAddress = "file:///etc/passwd";

private:
    static std::string Post(const std::string& call, const std::string& body) {
        return support::PostAndWait(platform::ServerLink::Instance(), call, body).value();
    }

    // Heard only while the two are friends.
    void FollowTheGame() { _chat->Send(protocol::EncodeFrame(protocol::FollowFrame{{GameId()}})); }

    void Hear(const std::string& frame) {
        if (const auto status = protocol::DecodeFrame<protocol::StatusFrame>(frame)) {
            gameStatus = static_cast<PlayerStatus>(status->status);
        } else if (const auto sent = protocol::DecodeFrame<protocol::PrivateMessageFrame>(frame)) {
            const char* names[] = {"", "challenge", "accepted", "", "cancelled", "request", "befriended", "removed"};
            const auto message = protocol::FromJsonText<PhotonChatMessage>(sent->text);
            _heard.push_back(message._messageType == PhotonChatMessageType::ChallengeDeclined
                                 ? protocol::FromJsonText<ChallengeRequestDeclinedData>(*message._message).description
                                 : names[static_cast<int>(message._messageType)]);
        }
    }

    std::vector<std::string> _heard;
    std::unique_ptr<platform::ServerChannel> _chat;
};

}  // namespace social
