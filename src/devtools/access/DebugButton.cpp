/*
 * Counts touches that begin inside the area and opens the debug screen when the series reaches the
 * needed number.
 */
#include "devtools/access/DebugButton.h"

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/input/Touches.h"
#include "tools/scenes/TransitionManager.h"

namespace devtools {
namespace {

constexpr float kLongestGap = 1;

}  // namespace

void DebugButton::Update() {
    // The tap comes before the expiry check and resets the timer, so one landing in the very frame
    // of expiry still continues the series.
    if (CheckInput()) OnTap();
    if (_taps == 0) return;
    if (_timer >= kLongestGap) {
        _timer = 0;
        _taps = 0;
    } else {
        _timer += engine::Time::DeltaTime();
    }
}

bool DebugButton::CheckInput() const {
    const auto& touches = engine::Touches::All();
    // Looks at the first touch only, and only as it begins, so a held finger counts once.
    return !touches.empty() && touches.front().phase == engine::TouchPhase::Began &&
           contains(mapFromItem(engine::Stage::Root(), touches.front().position));
}

void DebugButton::OnTap() {
    _timer = 0;
    // Equality opens the screen once per series: with 5 needed, a sixth quick tap does nothing.
    if (++_taps == _tapsNeeded) tools::OpenPopup(tools::SceneIdentifier::DebugScene);
}

}  // namespace devtools
