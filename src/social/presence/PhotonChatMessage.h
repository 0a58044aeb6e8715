#pragma once

#include <optional>
#include <string>

#include "protocol/json/Json.h"

namespace social {

/// Left undescribed, so that a number this version does not know is read, and ignored.
enum class PhotonChatMessageType {
    None = 0,
    ChallengeRequest = 1,
    ChallengeAccepted = 2,
    ChallengeDeclined = 3,
    ChallengeCancelled = 4,
    FriendRequest = 5,
    FriendRequestAccepted = 6,
    FriendRemoved = 7,
};

/// The body of every private message.
struct PhotonChatMessage {
    std::optional<std::string> _challengerDisplayName;
    std::optional<std::string> _challengerAvatarAddress;
    std::optional<std::string> _challengerAvatarFrameAddress;
    PhotonChatMessageType _messageType = PhotonChatMessageType::None;
    /// Of a challenge, the sender's version; of a decline, a ChallengeRequestDeclinedData as JSON text.
    std::optional<std::string> _message;
};
BOOST_DESCRIBE_STRUCT(PhotonChatMessage, (),
                      (_challengerDisplayName, _challengerAvatarAddress, _challengerAvatarFrameAddress, _messageType,
                       _message))

struct ChallengeRequestDeclinedData {
    static constexpr const char* kByUser = "ChallengeRequest.RejectedByUser";
    static constexpr const char* kUserIsSearching = "ChallengeRequest.RejectedUserIsSearching";
    static constexpr const char* kForVersion = "ChallengeRequest.RejectedForVersion";
    /// Never sent: the challenger concludes it when the friend goes offline.
    static constexpr const char* kForFriendStatus = "ChallengeRequest.RejectedForFriendStatus";

    std::optional<std::string> buildVersion;
    std::string description;  ///< One of the text keys above.

    /// The record that another player sent. What cannot be read, or names another reason, is a plain decline.
    static ChallengeRequestDeclinedData Read(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(ChallengeRequestDeclinedData, (), (buildVersion, description))

}  // namespace social
