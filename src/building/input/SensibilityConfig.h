#pragma once

namespace building {

/// The thresholds that tell one gesture from another.
struct SensibilityConfig {
    float GestureDeltaTime = 0.225F;       ///< Seconds after which a touch is a drag.
    float GestureDeltaDistance = 15;       ///< Pixels after which a touch is a drag.
    float PinchMinumumDiff = 0.05F;        ///< Least change of the fingers' distance that zooms, in pixels.
    float PinchMinFingerSpeed = 5;         ///< Pixels per second that both fingers of a pinch must reach.
    int DragThreshold = 30;                ///< Pixels after which the interface takes a press for a drag.
    float DragTimerReset = 0.6F;           ///< Seconds over which movement adds up to a swipe.
    float VerticalSwipeDistance = 0.3F;    ///< Centimetres.
    float HorizontalSwipeDistance = 0.6F;  ///< Centimetres.
};

}  // namespace building
