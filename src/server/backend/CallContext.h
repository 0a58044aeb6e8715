#pragma once

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/backend/PlayFabError.h"
#include "protocol/time/DateTime.h"
#include "server/backend/BackendSettings.h"
#include "server/content/Content.h"
#include "server/storage/Database.h"

namespace server {

using Code = protocol::PlayFabErrorCode;

/// Thrown by a call that will not be carried out. Whatever it has written is rolled back.
class Refusal : public std::runtime_error {
public:
    Refusal(Code refusalCode, const std::string& message) : std::runtime_error(message), code(refusalCode) {}

    Code code;
};

/// What a call works with, inside its transaction.
struct CallContext {
    Database& database;
    const Content& content;
    const BackendSettings& settings;
    std::mt19937_64& random;
    protocol::DateTime now;
    std::string requestId;
    std::string playerId;  ///< Of the session. A changing call has this player to itself.
    /// The other players whose friendship, or request for one, with this player the call has ended.
    std::vector<std::string> endedFriendships = {};

    /// Records that the player has had something that is given once. False when it was recorded before.
    bool Claim(std::string_view kind, std::string_view name) {
        return database.Execute("INSERT INTO claims VALUES (?, ?, ?) ON CONFLICT DO NOTHING", playerId, kind, name) > 0;
    }
};

inline void RefuseUnless(bool holds, Code code, const char* message) {
    if (!holds) {
        throw Refusal(code, message);
    }
}

/// Refuses an id, a name or another short text that is empty or unreasonably long.
inline void RequireShortText(const std::string& text, const char* what) {
    constexpr std::size_t kMaxBytes = 256;
    if (text.empty() || text.size() > kMaxBytes) {
        throw Refusal(Code::InvalidRequest, fmt::format("{} must have 1 to {} bytes", what, kMaxBytes));
    }
}

}  // namespace server
