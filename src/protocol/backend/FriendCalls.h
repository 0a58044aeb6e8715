#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"
#include "protocol/backend/PlayerProfileView.h"

namespace protocol {

/// The tags of a friend entry. They say what the *other* player is to the list's owner.
inline constexpr const char* kFriendConfirmedTag = "addFriend_confirmed";
inline constexpr const char* kFriendSenderTag = "addFriend_sender";
inline constexpr const char* kFriendReceiverTag = "addFriend_receiver";

struct FriendInfo {
    std::string FriendPlayFabId;
    std::string TitleDisplayName;
    std::optional<std::vector<std::string>> Tags;
    std::optional<PlayerProfileView> Profile;
};
BOOST_DESCRIBE_STRUCT(FriendInfo, (), (FriendPlayFabId, TitleDisplayName, Tags, Profile))

struct FriendsList {
    std::vector<FriendInfo> Friends;  ///< Confirmed and pending alike.
};
BOOST_DESCRIBE_STRUCT(FriendsList, (), (Friends))

struct GetFriendsListRequest {
    BACKEND_CALL(GetFriendsList, FriendsList);
};
BOOST_DESCRIBE_STRUCT(GetFriendsListRequest, (), ())

}  // namespace protocol
