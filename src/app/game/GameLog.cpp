#include "app/game/GameLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/device/AtomicFile.h"

namespace app {
namespace {

constexpr std::size_t kLogFileBytes = 2 << 20;

bool IsUsable(const std::filesystem::path& path, bool folder) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    const bool rightKind = folder ? std::filesystem::is_directory(status) : std::filesystem::is_regular_file(status);
    return rightKind && ::access(path.c_str(), R_OK | W_OK | (folder ? X_OK : 0)) == 0;
}

}  // namespace

std::shared_ptr<spdlog::sinks::sink> OpenGameLog(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "logs";
    const std::filesystem::path file = folder / "game.log";
    std::vector<std::string> setAside;
    std::string failure;
    try {
        for (const auto& [path, isFolder] : {std::pair(folder, true), std::pair(file, false)}) {
            if (IsUsable(path, isFolder)) continue;
            setAside.push_back(fmt::format("{} could not be used and was set aside as {}", path.string(),
                                           platform::SetAside(path).string()));
        }
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, 2);
        for (const std::string& text : setAside) {
            spdlog::warn("The log {}", text);
            // The new file is told too, so that it says itself why an older one lies beside it.
            sink->log({spdlog::default_logger()->name(), spdlog::level::warn, "The log " + text});
        }
        return sink;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    spdlog::warn("The game keeps no log in {}: {}", folder.string(), failure);
    return nullptr;
}

}  // namespace app
