#pragma once

#include <QtGlobal>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <string>
#include <vector>

namespace support {

/// Collects the log while it exists. Error lines and Qt's warnings are problems: faults that a test must not pass over.
/// With VZ_LOG set in the environment the whole log is also printed.
class Problems {
public:
    Problems();
    ~Problems();

    /// Lets the problems that contain `text` pass.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }
    /// Makes the game's own warning lines problems too.
    void IncludeWarnings();
    /// Those since the last call, each once.
    std::vector<std::string> Take();
    /// How many lines of any level contain `text`.
    int CountLogged(std::string_view text) const;

private:
    class Sink;

    std::shared_ptr<Sink> _sink;
    std::shared_ptr<spdlog::logger> _formerLogger;
    QtMessageHandler _formerHandler;
    std::vector<std::string> _allowed;
};

}  // namespace support
