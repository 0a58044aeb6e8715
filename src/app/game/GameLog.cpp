/*
 * Checks the folder and the file a log needs, moves what is in the way, then makes a rotating
 * spdlog sink and hands it to the caller to attach.
 */
#include "app/game/GameLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include "platform/device/AtomicFile.h"

namespace app {
namespace {

// Two times 2^20, so 2 MiB a file; with two earlier files the logs take about 6 MiB.
constexpr std::size_t kLogFileBytes = 2 << 20;

}  // namespace

std::shared_ptr<spdlog::sinks::sink> OpenGameLog(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "logs";
    const std::filesystem::path file = folder / "game.log";
    // Kept until the sink exists, since the new file is to hold them too.
    std::vector<std::string> setAside;
    std::string failure;
    try {
        // The folder comes first: the file is looked at only after a bad folder has moved away.
        for (const auto& [path, expected] :
             {std::pair(folder, platform::Expected::Folder), std::pair(file, platform::Expected::File)}) {
            const auto why = platform::WhyUnusable(path, expected);
            if (!why) continue;
            setAside.push_back(fmt::format("The log {} could not be used ({}) and was set aside as {}", path.string(),
                                           *why, platform::SetAside(path).string()));
        }
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, 2);
        for (const std::string& text : setAside) {
            spdlog::warn(text);
            // The new file is told too, so that it says itself why an older one lies beside it.
            sink->log({spdlog::default_logger()->name(), spdlog::level::warn, text});
        }
        return sink;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    spdlog::warn("The game keeps no log in {}: {}", folder.string(), failure);
    return nullptr;
}

}  // namespace app
