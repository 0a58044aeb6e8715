#pragma once

#include <filesystem>
#include <memory>
#include <spdlog/sinks/sink.h>

namespace app {

/// The log file of a data folder, logs/game.log, kept to two earlier files of its size. A logs folder or a log that
/// cannot be used (a file where the folder belongs, a folder where the log belongs, or either unreadable) is set
/// aside as a damaged file is, and a new one made. Null, with a warning, when even that fails: the game then keeps no
/// log of its own, and starts all the same.
std::shared_ptr<spdlog::sinks::sink> OpenGameLog(const std::filesystem::path& dataFolder);

}  // namespace app
