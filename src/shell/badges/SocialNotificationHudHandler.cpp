/*
 * Fetches the friends list on each refresh and counts the open requests in it once the answer
 * arrives.
 */
#include "shell/badges/SocialNotificationHudHandler.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "player/backend/PlayFabManager.h"
#include "social/presence/PhotonChatManager.h"

namespace shell {

void SocialNotificationHudHandler::Subscribe() {
    using social::PhotonChatManager;
    RefreshOn(PhotonChatManager::OnReceiveFriendRequest, PhotonChatManager::OnRejectFriendRequest,
              PhotonChatManager::OnAcceptFriendRequest);
}

void SocialNotificationHudHandler::Refresh() {
    const auto isRequest = [](const protocol::FriendInfo& entry) {
        // An entry tagged only addFriend_sender counts; once addFriend_confirmed is there too, it
        // no longer does. Entries without tags are passed over.
        return entry.Tags && std::ranges::count(*entry.Tags, "addFriend_sender") > 0 &&
               std::ranges::count(*entry.Tags, "addFriend_confirmed") == 0;
    };
    player::PlayFabManager::Instance()->GetFriendsList(
        engine::Guard(this,
                      [this, isRequest](const std::vector<protocol::FriendInfo>& friends) {
                          UpdateNotification(static_cast<int>(std::ranges::count_if(friends, isRequest)));
                      }),
        [](const auto&) { spdlog::error("Friend request notifications could not be updated."); });
}

}  // namespace shell
