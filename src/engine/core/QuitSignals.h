#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace engine {

/// While it lives, SIGTERM, SIGINT and SIGHUP (a log-out) ask the running game to quit, as closing its window does.
/// The handler only writes the signal's number to a pipe; the quit starts on the main thread, between frames.
class QuitSignals : public QObject {
public:
    QuitSignals();
    /// Puts back the handlers that were there before.
    ~QuitSignals() override;

private:
    void Take();

    std::array<int, 2> _pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> _notifier;
    std::array<struct sigaction, 3> _previous{};
};

}  // namespace engine
