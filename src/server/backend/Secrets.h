#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/backend/CallContext.h"

namespace server {

inline constexpr std::string_view kSessionSecret = "session";
inline constexpr std::string_view kRealtimeSecret = "realtime";

/// Upper-case hexadecimal digits from the system's secure source, two for each byte.
std::string SecureRandomHex(std::size_t bytes);
/// SHA-256 in hexadecimal: the only form in which secrets and device ids are stored.
std::string Digest(std::string_view secret);

/// Makes a secret of the context's player, and forgets the player's expired and oldest ones.
std::string IssueSecret(CallContext& context, std::string_view purpose);
/// The player to whom the secret was issued for this purpose, unless it has expired.
std::optional<std::string> HolderOfSecret(Database& database, std::string_view purpose, std::string_view secret,
                                          protocol::DateTime now);

}  // namespace server
