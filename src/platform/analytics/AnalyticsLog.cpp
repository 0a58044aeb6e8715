/*
 * Appends events as JSON lines to one file in the data folder, through a stream held by
 * `engine::PerRun` that `Check` and `Write` both use.
 */
#include "platform/analytics/AnalyticsLog.h"

#include <fstream>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

struct AnalyticsStream {
    AnalyticsStream() {
        const std::filesystem::path file = AnalyticsLog::File();
        try {
            SetAsideIfUnusable(file, "The analytics log");
        } catch (const std::runtime_error&) {
            return;  // Check() reports it.
        }
        // Append mode keeps the lines already in the file.
        out.open(file, std::ios::app);
    }

    std::ofstream out;
};

}  // namespace

std::filesystem::path AnalyticsLog::File() {
    return Device::Instance().DataFolder() / "analytics.jsonl";
}

std::optional<std::string> AnalyticsLog::Check() {
    // A failed open or an earlier failed write leaves the stream in a failed state, which is
    // tested here.
    return engine::PerRun<AnalyticsStream>().out ? std::nullopt : std::optional("cannot write " + File().string());
}

void AnalyticsLog::Write(std::string_view service, const std::string& name, const protocol::Json& parameters) {
    protocol::Json line = {{"time", engine::Clock::UtcNow().ToIso()}, {"service", service}, {"name", name}};
    if (!parameters.empty()) {
        line["parameters"] = parameters;
    }
    // `std::endl` flushes after each event, so lines already written are not lost in the stream's
    // buffer if the game crashes.
    engine::PerRun<AnalyticsStream>().out << protocol::DumpJson(line) << std::endl;
}

}  // namespace platform
