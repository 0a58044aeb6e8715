/*
 * Turns quit signals into a call of Quit on the thread that runs the event loop. The handler
 * writes the signal's number to a pipe, the notifier sees the read end become readable, and Take
 * reads the number and asks the Runtime to quit.
 */
#include "engine/core/QuitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

/// The write end, which the handler alone reads. One set of handlers is installed at a time.
volatile std::sig_atomic_t signalPipe = -1;

extern "C" void WriteToPipe(int signal) {
    // A signal may interrupt code that is about to read errno, and the write can change it.
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe, &number, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals() {
    if (::pipe2(_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        spdlog::error("Signals cannot end the game in order: no pipe ({})", std::strerror(errno));
        return;
    }
    // Set before the handlers are installed, so that the first signal already finds the pipe.
    signalPipe = _pipe[1];
    _notifier = std::make_unique<QSocketNotifier>(_pipe[0], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::Take);
    struct sigaction action {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < kQuitSignals.size(); ++index) {
        ::sigaction(kQuitSignals[index], &action, &_previous[index]);
    }
}

QuitSignals::~QuitSignals() {
    // Without a pipe no handler was installed, so there is nothing to put back.
    if (_pipe[0] < 0) return;
    for (std::size_t index = 0; index < kQuitSignals.size(); ++index) {
        ::sigaction(kQuitSignals[index], &_previous[index], nullptr);
    }
    // The old handlers are back by now, so no new signal writes to a descriptor that is about to
    // be closed.
    signalPipe = -1;
    _notifier.reset();
    ::close(_pipe[0]);
    ::close(_pipe[1]);
}

void QuitSignals::Take() {
    unsigned char number = 0;
    // Reads until the pipe is empty; being non-blocking, it then returns -1 and does not hold up
    // the frame.
    while (::read(_pipe[0], &number, 1) == 1) {
        spdlog::info("Asked to quit: {}", ::strsignal(number));
        Runtime::Current().Quit();
    }
}

}  // namespace engine
