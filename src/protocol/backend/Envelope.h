#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/backend/PlayFabError.h"
#include "protocol/json/Json.h"

namespace protocol {

/// A call is posted to this path followed by its name.
inline constexpr std::string_view kBackendPath = "/api/";
inline constexpr std::size_t kMaxRequestBytes = 4 << 20;

struct RequestEnvelope {
    std::string session;
    std::string requestId;
    Json arguments = Json::object();
};
BOOST_DESCRIBE_STRUCT(RequestEnvelope, (), (session, requestId, arguments))

/// Holds either a result or an error.
struct AnswerEnvelope {
    Json result;
    std::optional<PlayFabError> error;
    /// With a result for a logged-in player: how many changing calls the server holds for them. A device that has seen
    /// more knows that the server has lost some, as a database that has lost its write-ahead log has.
    std::optional<std::int64_t> commits;
};
BOOST_DESCRIBE_STRUCT(AnswerEnvelope, (), (result, error, commits))

}  // namespace protocol
