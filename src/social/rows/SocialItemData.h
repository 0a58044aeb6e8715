#pragma once

#include <optional>
#include <string>

#include "protocol/backend/PlayerProfileView.h"

namespace social {

/// One player, as every list of players shows it.
struct SocialItemData {
    std::string playerID;
    std::string displayName;
    int statisticAmount = 0;       ///< What the list ranks by.
    std::string avatarImgAddress;  ///< "picture::frame"; may be empty.
    std::optional<std::string> countryCode;
    bool isLocalPlayer = false;

    /// A player without a name is called by the start of the id.
    static SocialItemData Of(const std::string& playerID, const std::string& name, int statisticAmount,
                             const protocol::PlayerProfileView& profile);
};

}  // namespace social
