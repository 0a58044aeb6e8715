/*
 * Builds a shuffled run of camera clips for a segment and turns a time into a shot from it. The
 * first clip's length stands for that of each clip, both when counting clips and when finding the
 * one that plays.
 */
#include "fight/animation/CameraChain.h"

#include "engine/clips/Clip.h"
#include "engine/core/Random.h"

namespace fight {

CameraChain::CameraChain(std::vector<std::string> clipKeys, float seconds) {
    engine::Random::Shuffle(clipKeys);
    for (const auto& key : clipKeys) {
        if (auto clip = engine::Clip::Load(key)) _playingAnimationClips.push_back(std::move(clip));
    }
    if (_playingAnimationClips.empty()) return;
    _cameraClipTime = _playingAnimationClips.front()->Length();
    _playingAnimationClips.resize(
        ClipsNeeded(seconds, _cameraClipTime, static_cast<int>(_playingAnimationClips.size())));
}

// For 2-second clips, 5 seconds gives 2.5 and so 2 clips, 7 seconds gives 3.5 and so 4, if
// available.
int CameraChain::ClipsNeeded(float seconds, float clipLength, int available) {
    return std::min(std::max(static_cast<int>(std::nearbyint(seconds / clipLength)), 1), available);
}

std::optional<engine::CameraShot> CameraChain::At(float seconds) const {
    if (_playingAnimationClips.empty()) return std::nullopt;
    // The cap keeps times at or past the end on the last clip.
    const auto index = std::min(static_cast<std::size_t>(seconds / _cameraClipTime), _playingAnimationClips.size() - 1);
    return engine::CameraShot::Of(*_playingAnimationClips[index],
                                  seconds - static_cast<float>(index) * _cameraClipTime);
}

}  // namespace fight
