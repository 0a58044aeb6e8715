/*
 * Keeps a score of slow frames, counted at each frame's end, and reports strain for good once it
 * reaches eight.
 */
#include "engine/meshes/FrameBudget.h"

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A little over 1/30, so a steady 30 frames a second passes.
constexpr float kSlowFrame = 1.0f / 29;
constexpr float kSlowFramesTolerated = 8;
// With this the score climbs only while more than one frame in five is slow.
constexpr float kForgivenByAFastFrame = 0.25f;

struct DeviceStrain {
    bool seen = false;
};

}  // namespace

FrameBudget::FrameBudget() : _strained(PerRun<DeviceStrain>().seen) {
    Runtime::Current().OnFrameEnd.Subscribe(this, [this] { CountFrame(); });
}

void FrameBudget::CountFrame() {
    _slowFrames = std::max(0.0f, _slowFrames + (Time::UnscaledDeltaTime() > kSlowFrame ? 1 : -kForgivenByAFastFrame));
    if (_strained || _slowFrames < kSlowFramesTolerated) return;
    _strained = PerRun<DeviceStrain>().seen = true;
    emit strainedChanged();
}

}  // namespace engine
