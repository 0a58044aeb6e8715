#include "platform/analytics/AnalyticsLog.h"

#include <fstream>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

struct AnalyticsStream {
    std::ofstream out{AnalyticsLog::File(), std::ios::app};
};

}  // namespace

std::filesystem::path AnalyticsLog::File() {
    return Device::Instance().DataFolder() / "analytics.jsonl";
}

std::optional<std::string> AnalyticsLog::Check() {
    return engine::PerRun<AnalyticsStream>().out ? std::nullopt : std::optional("cannot write " + File().string());
}

void AnalyticsLog::Write(std::string_view service, const std::string& name, const protocol::Json& parameters) {
    protocol::Json line = {{"time", engine::Clock::UtcNow().ToIso()}, {"service", service}, {"name", name}};
    if (!parameters.empty()) {
        line["parameters"] = parameters;
    }
    engine::PerRun<AnalyticsStream>().out << protocol::DumpJson(line) << std::endl;
}

}  // namespace platform
