#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsLog.h"

namespace support {

/// The lines of the analytics log with this event name, oldest first.
inline std::vector<protocol::Json> AnalyticsEvents(const std::string& name) {
    std::vector<protocol::Json> events;
    std::ifstream log(platform::AnalyticsLog::File());
    for (std::string line; std::getline(log, line);) {
        if (protocol::Json event = protocol::ParseJson(line); event["name"] == name) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace support
