#pragma once

#include <set>

#include "protocol/backend/FriendCalls.h"
#include "server/backend/CallContext.h"

namespace server {

protocol::FriendsList Serve(CallContext& context, const protocol::GetFriendsListRequest& request);

/// "success", "notFound", "pendingResponse" or "alreadyFriends".
std::string SendFriendRequest(CallContext& context, const std::string& receiverId);
/// Refuses unless the caller holds that player's request.
void AcceptFriendRequest(CallContext& context, const std::string& friendId);
/// The players who have confirmed a friendship with this one.
std::set<std::string> ConfirmedFriendsOf(Database& database, const std::string& playerId);
/// Ends a request or a friendship, if there is one.
void DeclineFriendRequest(CallContext& context, const std::string& friendId);

}  // namespace server
