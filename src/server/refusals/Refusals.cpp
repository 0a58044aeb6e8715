/*
 * Keeps a period for each kind of refusal and decides through it what reaches the log. The first
 * refusal opens the period and is written at once; later ones only raise its count and replace the
 * address and detail kept. Note and Flush take the mutex before FlushLocked settles a period that
 * has run out.
 */
#include "server/refusals/Refusals.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace server {
namespace {

const char* NameOf(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::Call: return "Refused call";
        case RefusalKind::UnknownSession: return "Unknown session";
        case RefusalKind::SignIn: return "Refused sign-in";
        case RefusalKind::Frame: return "Closed frame";
        case RefusalKind::TimeOut: return "Time-out";
        case RefusalKind::NotReading: return "Peer not reading";
        case RefusalKind::Flood: return "Dropped flood";
        case RefusalKind::ConnectionLimit: return "Connection over the limit";
        case RefusalKind::ServerFull: return "Server full";
    }
    return "Refusal";
}

/// What a peer sent may be in a detail: it is kept to one short line.
std::string OneLine(std::string_view text) {
    constexpr std::size_t kMaxBytes = 160;
    std::string line(text.substr(0, kMaxBytes));
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and being
    // replaced.
    std::ranges::replace_if(
        line, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }, '?');
    return line;
}

}  // namespace

void Refusals::Note(RefusalKind kind, std::string_view address, std::string_view detail, Clock::time_point now) {
    const std::lock_guard lock(_mutex);
    // An ended period is settled first, or this refusal would join its count. With refusals at 0,
    // 10, 20 and 70 seconds, the one at 70 writes "2 more" and is then held in the period opened
    // at 70.
    FlushLocked(kind, now);
    Period& period = _periods.at(static_cast<std::size_t>(kind));
    if (!period.open) {
        period = {now, true};
        spdlog::warn("{} from {}: {}", NameOf(kind), address, OneLine(detail));
        return;
    }
    ++period.held;
    period.lastAddress = address;
    period.lastDetail = OneLine(detail);
}

void Refusals::Flush(Clock::time_point now) {
    const std::lock_guard lock(_mutex);
    for (std::size_t kind = 0; kind < _periods.size(); ++kind) {
        FlushLocked(static_cast<RefusalKind>(kind), now);
    }
}

void Refusals::FlushLocked(RefusalKind kind, Clock::time_point now) {
    Period& period = _periods.at(static_cast<std::size_t>(kind));
    if (!period.open || now - period.start < kPeriod) {
        return;
    }
    // Nothing followed the first line, so the period closes and the next refusal of this kind is
    // written at once.
    if (period.held == 0) {
        period.open = false;
        return;
    }
    spdlog::warn("{}: {} more in the last minute, the last from {}: {}", NameOf(kind), period.held, period.lastAddress,
                 period.lastDetail);
    period = {now, true};
}

}  // namespace server
