#pragma once

#include <cstdint>
#include <optional>

#include "protocol/time/DateTime.h"

namespace engine {

/// Frame time, in seconds. It stands still within a frame.
class Time {
public:
    /// The length of this frame, multiplied by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// The sum of all scaled frames.
    static double GameTime();
    /// Monotonic time since start-up. It keeps counting while the game is paused or the device sleeps.
    static double RealTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Begins a frame `elapsed` real seconds after the last. A long gap counts in full only for RealTime.
    static void Advance(double elapsed);
};

/// The device's calendar.
class Clock {
public:
    static protocol::DateTime UtcNow();
    static protocol::DateTime LocalNow();

    /// From now on the calendar follows Time::RealTime from `utcNow`, in UTC, in place of the system's.
    static void Set(protocol::DateTime utcNow);
};

}  // namespace engine
