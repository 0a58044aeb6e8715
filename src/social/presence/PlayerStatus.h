#pragma once

#include "protocol/json/Json.h"

namespace social {

/// A player's presence. The numbers are the chat's own.
NAMED_ENUM(PlayerStatus, Offline = 0, Invisible = 1, Online = 2, Away = 3, DND = 4, LFG = 5, Playing = 6)

constexpr bool IsInOnlineGroup(PlayerStatus status) {
    return status > PlayerStatus::Invisible;
}

constexpr bool CanBeChallenged(PlayerStatus status) {
    return status == PlayerStatus::Online || status == PlayerStatus::LFG;
}

/// What to publish in place of a saved status: one that the player chose stays, and any other follows the tutorial.
constexpr PlayerStatus LastValidStatus(PlayerStatus saved, bool tutorialIsOver) {
    if (saved != PlayerStatus::Offline && saved != PlayerStatus::Online && saved != PlayerStatus::Playing) return saved;
    return tutorialIsOver ? PlayerStatus::Online : PlayerStatus::Offline;
}

/// Being invisible must not be told from being offline.
inline std::string StatusTextKey(PlayerStatus status) {
    return "Social.Status." + protocol::EnumName(IsInOnlineGroup(status) ? status : PlayerStatus::Offline);
}

struct UserStatusColor {
    PlayerStatus userStatus = PlayerStatus::Offline;
    std::string color;  ///< "#rrggbb".
};
BOOST_DESCRIBE_STRUCT(UserStatusColor, (), (userStatus, color))

}  // namespace social
