#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace server {

/// How much a sender may do: `burst` things at once, then one more each `interval`. No burst is no limit.
struct Allowance {
    std::size_t burst = 0;
    std::chrono::milliseconds interval{};
};

/// What one sender has used of an allowance. It needs no timer: it keeps only when its allowance is full again.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    /// Whether the allowance holds one more at `now`, which it then counts.
    bool Take(const Allowance& allowance, Clock::time_point now) {
        if (allowance.burst == 0) {
            return true;
        }
        // One more fits while the allowance would be full again within `burst - 1` intervals: a whole interval must
        // have passed for each one taken beyond the burst.
        const Clock::time_point start = std::max(_fullAgain, now);
        if (start - now > (allowance.burst - 1) * allowance.interval) {
            return false;
        }
        _fullAgain = start + allowance.interval;
        return true;
    }

private:
    Clock::time_point _fullAgain;
};

}  // namespace server
