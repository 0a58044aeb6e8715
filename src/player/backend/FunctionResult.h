#pragma once

#include <optional>
#include <spdlog/spdlog.h>

#include "player/backend/BackendTypes.h"
#include "protocol/backend/FunctionCalls.h"

namespace player {

/// The JSON result of a server function; none when it is absent or, with a log line, unreadable.
template <class T>
std::optional<T> ReadFunctionResult(const protocol::FunctionAnswer& answer) {
    if (!answer.FunctionResult) return std::nullopt;
    try {
        return protocol::FromJsonText<std::optional<T>>(*answer.FunctionResult);
    } catch (const protocol::JsonError& error) {
        spdlog::error("The result of a server function cannot be read: {}", error.what());
        return std::nullopt;
    }
}

/// The answer callback of a function that must give a result: anything else counts as an error.
template <class T>
ResultAction<protocol::FunctionAnswer> RequiredResult(ResultAction<T> onResult, ErrorAction onError) {
    return [=](const protocol::FunctionAnswer& answer) {
        if (const auto result = ReadFunctionResult<T>(answer)) return onResult(*result);
        onError({protocol::PlayFabErrorCode::InternalError, "the function gave no result", "ExecuteCloudScript"});
    };
}

}  // namespace player
