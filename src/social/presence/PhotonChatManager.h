#pragma once

#include <QColor>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/backend/AuthValues.h"
#include "player/save/SaveOwner.h"
#include "protocol/backend/FriendCalls.h"
#include "protocol/time/DateTime.h"
#include "social/presence/PhotonChatMessage.h"
#include "social/presence/PlayerStatus.h"
#include "tools/services/Singleton.h"

namespace social {

/// The game's client of the chat: it keeps the connection up, publishes the player's presence, follows that of friends
/// (PhotonChatManager.cpp), and carries friend notices and challenges (PrivateMessages.cpp).
class PhotonChatManager : public engine::Component,
                          public tools::Singleton<PhotonChatManager>,
                          public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How the player's latest challenge was answered.
    struct ChallengeAnswer {
        bool accepted = false;
        bool mutual = false;        ///< The friend had sent a challenge of their own.
        std::string declineRecord;  ///< As JSON text.
    };

    PhotonChatManager() : SaveOwner("SocialSystem.PhotonChatManager") {}

    // Those with a text give the other player's id, except the decline, which gives its record.
    static inline engine::Event<std::string, PlayerStatus> OnFriendStatusChanged;
    static inline engine::Event<> OnFriendAcceptedChallenge;
    static inline engine::Event<std::string> OnFriendDeclineChallenge;
    static inline engine::Event<std::string> OnReceiveFriendRequest;
    static inline engine::Event<std::string> OnFriendRequestAcceptedCallback;
    static inline engine::Event<std::string> OnFriendRemovedCallback;
    static inline engine::Event<> OnAcceptFriendRequest;
    static inline engine::Event<> OnRejectFriendRequest;

    // Connection
    void SetAuthValues(platform::AuthValues values);
    /// False when no attempt could be started, which counts as a disconnection.
    bool Connect();
    bool IsConnected() const { return _isConnected; }
    /// Starts reconnecting, unless that is under way. Also for a token that could not be had.
    void OnDisconnected();

    // Presence
    PlayerStatus UserStatus() const { return _userStatus; }
    /// Fails, and keeps the saved status, while not connected.
    void ChangeUserStatus(PlayerStatus status, const std::function<void()>& onSuccess = {},
                          const std::function<void()>& onFailure = {});
    void SendLastValidStatus();
    void ChangeUserStatusFromOnlineToPlaying();
    void ChangeUserStatusFromPlayingToOnline();
    QColor GetStatusColor(PlayerStatus status) const;

    const std::map<std::string, PlayerStatus>& FriendsStatus() const { return _friendsStatus; }
    /// Offline until the chat has said otherwise.
    PlayerStatus StatusOf(const std::string& friendId) const;
    void RequestToUpdateFriendListStatus(const std::vector<std::string>& ids);
    void RequestToRemoveFriendListStatus(const std::vector<std::string>& ids);

    // Messages
    void SendPrivateMessage(const std::string& target, const PhotonChatMessage& message);
    void SendPrivateMessage(const std::string& target, PhotonChatMessageType type);
    void NotifyToMyFriendThatIHaveAcceptedTheFriendRequest(const std::string& friendId);
    void NotifyToTheSystemThatIHaveAcceptedTheFriendRequest() { OnAcceptFriendRequest(); }
    void NotifyToTheSystemThatIHaveDeclinedTheFriendRequest() { OnRejectFriendRequest(); }

    // Challenging
    /// A challenge from this player, without the version that a real one carries.
    static PhotonChatMessage ChallengeMessage();
    void SendChallengeRequest(const std::string& friendId);
    void SendCancelChallengeRequest(const std::string& friendId);
    void ResetWaitingResponseOfFriendId() { waitingResponseOfFriendId.clear(); }
    void StopSearching() { isThePlayerSearching = false; }
    /// Kept for a pop-up that was still opening when the answer came.
    const std::optional<ChallengeAnswer>& LatestAnswer() const { return _latestAnswer; }
    /// Hands the accepted challenge to matchmaking, under the room name that the friend uses too.
    void EnterAcceptedFight(const std::string& friendId);

    // Being challenged
    /// `reason` is one of the keys of ChallengeRequestDeclinedData.
    void DeclineChallengeOf(const std::string& challenger, const std::string& reason);
    bool IsRespondingTo(const std::string& challenger) const;
    /// The player has declined that friend's challenge a short while ago.
    bool IsQuietAfterDecline(const std::string& challenger);
    void StopResponding();
    void QuitFriendFight();

    bool isThePlayerSearching = false;
    std::string waitingResponseOfFriendId;
    bool isThePlayerRespondingAChallengeRequest = false;
    std::string watchingChallengeRequestOfFriendId;
    /// The controller of the incoming-challenge pop-up, which sets and clears it.
    QPointer<QObject> openChallengeFriendNotificationPopUpSceneModel;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnConnected();
    void OnStatusUpdate(const std::string& user, int status);
    engine::Routine ServiceLoop();
    engine::Routine ReconnectionLoop();
    engine::Routine RepublishAfterResume();

    struct ReceivedMessage {
        std::string sender;
        PhotonChatMessage message;
    };

    void OnPrivateMessage(const std::string& sender, const std::string& text);
    engine::Routine ReadInbox();
    /// `friends` is the friends list as the backend has it, or none when a message needs no list or it could not be
    /// had.
    void Dispatch(const std::string& sender, const PhotonChatMessage& message,
                  const std::vector<protocol::FriendInfo>* friends);
    void OnChallengeRequest(const std::string& sender, const PhotonChatMessage& message);
    engine::Routine ShowChallenge(std::string challenger, PhotonChatMessage message);
    void OnChallengeAnswered(const std::string& sender, ChallengeAnswer answer);
    void OnChallengeCancelled(const std::string& sender);

    bool _isConnected = false;
    bool isTryingToConnect = false;
    PlayerStatus _userStatus = PlayerStatus::Online;
    SAVED(_userStatus);
    std::map<std::string, PlayerStatus> _friendsStatus;
    std::set<std::string> _followed;  // Also those asked for while the chat was down.
    std::vector<UserStatusColor> _userStatusColors;
    std::optional<ChallengeAnswer> _latestAnswer;
    std::map<std::string, protocol::DateTime> _quietUntil;  // By the friends whose challenges were declined.
    std::deque<ReceivedMessage> _inbox;                     // Held, in their order, while the friends list is fetched.
    engine::RoutineHandle _inboxReader;
    engine::RoutineHandle _serviceLoop;
    engine::RoutineHandle _reconnectionLoop;
    engine::RoutineHandle _resume;
};

}  // namespace social
