#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clips/Pose.h"

namespace fight {

/// The camera clips of one segment, played one after the other.
class CameraChain {
public:
    CameraChain() = default;
    /// Takes, in random order, as many of the clips as best cover `seconds`.
    CameraChain(std::vector<std::string> clipKeys, float seconds);

    /// The nearest whole number of clips, halves to the even one; at least one, and no more than there are.
    static int ClipsNeeded(float seconds, float clipLength, int available);

    float Length() const { return _cameraClipTime * static_cast<float>(_playingAnimationClips.size()); }
    /// Past the end it is the last clip's last shot. None for an empty chain.
    std::optional<engine::CameraShot> At(float seconds) const;

private:
    std::vector<std::shared_ptr<const engine::Clip>> _playingAnimationClips;
    float _cameraClipTime = 0;
};

}  // namespace fight
