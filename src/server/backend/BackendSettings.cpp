/*
 * Reads the system clock as a `DateTime`, in whole ticks offset by `kUnixEpochTicks`, the tick
 * count of the Unix epoch.
 */
#include "server/backend/BackendSettings.h"

#include <chrono>

namespace server {

protocol::DateTime SystemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, protocol::TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {protocol::DateTime::kUnixEpochTicks + sinceEpoch.count()};
}

}  // namespace server
