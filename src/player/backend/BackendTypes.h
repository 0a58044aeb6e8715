#pragma once

#include <functional>

#include "protocol/backend/PlayFabError.h"
#include "protocol/backend/StatisticCalls.h"

namespace player {

// The callbacks of backend operations. Any of them may be empty. They run in a later frame whether or not their caller
// still exists, so a screen wraps its own in engine::Guard.
using Action = std::function<void()>;
using ErrorAction = std::function<void(const protocol::PlayFabError&)>;
template <class Result>
using ResultAction = std::function<void(const Result&)>;

/// Runs a callback that may be empty.
template <class Callback, class... Args>
void RunIfSet(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace player
