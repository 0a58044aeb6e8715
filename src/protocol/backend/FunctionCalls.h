#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"

namespace protocol {

struct FunctionAnswer {
    std::optional<std::string> FunctionResult;  ///< A text result as it is; any other as JSON text.
    std::vector<std::string> Logs;
};
BOOST_DESCRIBE_STRUCT(FunctionAnswer, (), (FunctionResult, Logs))

/// Runs one of the server's named functions (docs/server.md lists them).
struct ExecuteCloudScriptRequest {
    BACKEND_CALL(ExecuteCloudScript, FunctionAnswer);
    std::string FunctionName;
    Json FunctionParameter = Json::object();
};
BOOST_DESCRIBE_STRUCT(ExecuteCloudScriptRequest, (), (FunctionName, FunctionParameter))

}  // namespace protocol
