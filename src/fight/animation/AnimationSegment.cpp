/*
 * Chooses a role's clip by body type and merges two segments into one.
 */
#include "fight/animation/AnimationSegment.h"

namespace fight {

std::string AnimationSegment::GetAnimationClip(bool player1, player::StaffBodyType staffBodyType) const {
    const auto& variations = player1 ? player1Clip : player2Clip;
    if (variations.empty()) return {};
    // Without a variation for this body type the first one serves; a role with no variations gives
    // an empty name.
    const auto fitting = std::ranges::find(variations, staffBodyType, &AnimationVariation::staffBodyType);
    return (fitting == variations.end() ? variations.front() : *fitting).animationClip;
}

AnimationSegment AnimationSegment::Combine(const AnimationSegment& first, const AnimationSegment& second) {
    AnimationSegment both = first;
    both.player2Clip = second.player1Clip;
    both.player2VfxPrefab = second.vfxPrefab;
    for (SFXEvent sound : second.sfxEvents) {
        // The second segment's performer takes role 2 in the result, so its sounds must ask for
        // that role's gender.
        if (sound.RequestingPlayer == PlayerName::Player1) sound.RequestingPlayer = PlayerName::Player2;
        both.sfxEvents.push_back(std::move(sound));
    }
    return both;
}

}  // namespace fight
