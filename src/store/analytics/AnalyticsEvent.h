#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace store {

/// The payload of one analytics event.
struct AnalyticsEvent {
    using Value = std::variant<std::string, std::int64_t, double>;
    std::vector<std::pair<std::string, Value>> AllParameters;
};

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace store
