/*
 * Turns an id, a name, a score and a backend profile into the data of one row.
 */
#include "social/rows/SocialItemData.h"

#include "player/backend/PlayFabManager.h"

namespace social {

SocialItemData SocialItemData::Of(const std::string& playerID, const std::string& name, int statisticAmount,
                                  const protocol::PlayerProfileView& profile) {
    // Fills the struct by position, so the order must match that of its fields. The local player
    // is recognised by comparing ids.
    return {playerID,
            name.empty() ? player::PlayFabManager::NonLoggedPlayerName(playerID) : name,
            statisticAmount,
            profile.AvatarUrl,
            profile.CountryCode,
            playerID == player::PlayFabManager::Instance()->PlayerID()};
}

}  // namespace social
