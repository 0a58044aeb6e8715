#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

/// What the shared server turns away.
enum class RefusalKind {
    Call,             ///< A backend call answered with an error.
    UnknownSession,   ///< A backend call whose session is unknown or has expired.
    SignIn,           ///< A token that does not sign in to the rooms or the chat.
    Frame,            ///< A frame that breaks the protocol, which closes its connection.
    TimeOut,          ///< A peer that stayed silent, or took too long over one request.
    NotReading,       ///< A peer that does not read what it is sent.
    Flood,            ///< A player's chat frames past their allowance, dropped.
    ConnectionLimit,  ///< A player's oldest connection, closed for a newer one past the limit.
    ServerFull,       ///< A connection turned away while the server holds as many as its descriptors allow.
};

/// Logs refusals at warning level: the first of a kind at once, and those that follow it within a minute as one
/// line with their number, so that a flood writes a line a minute. The details name the peer's address and what was
/// wrong, never a token or a secret. Any thread may note.
///
/// The shared server has one, which it hands to whatever turns peers away. The embedded server, which only its own
/// game reaches, has none: what it refuses is not logged.
class Refusals {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kPeriod{1};

    void Note(RefusalKind kind, std::string_view address, std::string_view detail,
              Clock::time_point now = Clock::now());
    /// Writes the counts of the periods that are over. Called now and then, so that the count of a flood that has
    /// stopped is not held back.
    void Flush(Clock::time_point now = Clock::now());

private:
    struct Period {
        Clock::time_point start;
        bool open = false;
        std::size_t held = 0;  ///< Noted since the period's first line, and not yet written.
        std::string lastAddress;
        std::string lastDetail;
    };

    void FlushLocked(RefusalKind kind, Clock::time_point now);

    std::mutex _mutex;
    std::array<Period, static_cast<std::size_t>(RefusalKind::ServerFull) + 1> _periods;
};

}  // namespace server
