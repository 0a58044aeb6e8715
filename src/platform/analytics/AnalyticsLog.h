#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/json/Json.h"

namespace platform {

/// Stands in for the analytics and attribution services: one JSON line per event, in the data folder.
/// Nothing leaves the machine.
class AnalyticsLog {
public:
    static std::filesystem::path File();
    /// What keeps the log from being written, if anything does.
    static std::optional<std::string> Check();
    static void Write(std::string_view service, const std::string& name, const protocol::Json& parameters);
};

}  // namespace platform
