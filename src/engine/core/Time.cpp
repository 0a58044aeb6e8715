/*
 * Keeps the frame clock in the run state and derives the calendar from it when one was set.
 * Advance is called once at the start of a Step, and the getters return what it stored until the
 * next.
 */
#include "engine/core/Time.h"

#include <QDateTime>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

// The longest step, in seconds, that game time takes in one frame, so that a stall does not make
// things leap.
constexpr double kLongestFrame = 1.0 / 3;

struct TimeState {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frame = 0;
    // The calendar at real time zero; empty while the system's clock is followed.
    std::optional<protocol::DateTime> calendarAtStart;
};

}  // namespace

float Time::DeltaTime() {
    return PerRun<TimeState>().delta;
}

float Time::UnscaledDeltaTime() {
    return PerRun<TimeState>().unscaledDelta;
}

double Time::GameTime() {
    return PerRun<TimeState>().gameTime;
}

double Time::RealTime() {
    return PerRun<TimeState>().realTime;
}

std::int64_t Time::FrameCount() {
    return PerRun<TimeState>().frame;
}

float Time::TimeScale() {
    return PerRun<TimeState>().scale;
}

void Time::SetTimeScale(float scale) {
    // A negative scale counts as zero, which holds game time still.
    PerRun<TimeState>().scale = std::max(scale, 0.0f);
}

void Time::Advance(double elapsed) {
    auto& time = PerRun<TimeState>();
    // After a gap of 2 seconds at scale 0.5, the unscaled delta is 0.333, the delta and game time
    // gain 0.167, and real time gains the full 2.
    time.unscaledDelta = static_cast<float>(std::min(elapsed, kLongestFrame));
    time.delta = time.unscaledDelta * time.scale;
    time.gameTime += time.delta;
    time.realTime += elapsed;
    ++time.frame;
}

protocol::DateTime Clock::UtcNow() {
    if (const auto start = PerRun<TimeState>().calendarAtStart) return start->AddSeconds(Time::RealTime());
    constexpr std::int64_t ticksPerMillisecond = protocol::TimeSpan::kTicksPerSecond / 1000;
    return {protocol::DateTime::kUnixEpochTicks + QDateTime::currentMSecsSinceEpoch() * ticksPerMillisecond};
}

protocol::DateTime Clock::LocalNow() {
    // A calendar that was set has no time zone, so local time equals UTC.
    if (PerRun<TimeState>().calendarAtStart) return UtcNow();
    return UtcNow().AddSeconds(QDateTime::currentDateTime().offsetFromUtc());
}

void Clock::Set(protocol::DateTime utcNow) {
    // Set to 12:00:00 at real time 40, it stores 11:59:20; at real time 100 UtcNow gives 12:01:00.
    PerRun<TimeState>().calendarAtStart = utcNow.AddSeconds(-Time::RealTime());
}

}  // namespace engine
