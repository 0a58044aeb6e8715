#pragma once

#include <cstddef>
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
};
BOOST_DESCRIBE_STRUCT(AnswerEnvelope, (), (result, error))

}  // namespace protocol
