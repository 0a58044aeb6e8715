#pragma once

#include <string>
#include <vector>

#include "player/staff/StaffData.h"
#include "protocol/json/Json.h"

namespace fight {

struct AnimationVariation {
    std::string animationClip;
    player::StaffBodyType staffBodyType = player::StaffBodyType::Medium;
};
BOOST_DESCRIBE_STRUCT(AnimationVariation, (), (animationClip, staffBodyType))

struct CamShake {
    float time = 0;
    float duration = 0;
    std::vector<float> strength{1, 1, 1};  ///< Metres along x, y and z.
    int vibrato = 10;                      ///< Swings a second.
    float randomness = 90;                 ///< Degrees by which a swing may miss the opposite of the last.
    bool snapping = false;
    bool fadeOut = true;
};
BOOST_DESCRIBE_STRUCT(CamShake, (), (time, duration, strength, vibrato, randomness, snapping, fadeOut))

/// A role whose voice a sound takes.
NAMED_ENUM(PlayerName, Player1 = 0, Player2 = 1, None = 2)

struct SFXEvent {
    float time = 0;
    PlayerName RequestingPlayer = PlayerName::None;
    std::string audioFX;  ///< A key of FightEffects::Sounds.
};
BOOST_DESCRIBE_STRUCT(SFXEvent, (), (time, RequestingPlayer, audioFX))

/// What the two fighters and the camera do for a while. Role 1 (`player1`) performs and role 2 receives.
struct AnimationSegment {
    std::string id;
    std::vector<AnimationVariation> player1Clip;
    std::vector<AnimationVariation> player2Clip;
    std::vector<CamShake> cameraShakes;
    std::vector<SFXEvent> sfxEvents;
    /// All of one length; a random chain of them covers the segment.
    std::vector<std::string> cameraClipsPlayer1;
    /// Keys of FightEffects::Flashes, placed on role 1 and on role 2; may be empty.
    std::string vfxPrefab;
    std::string player2VfxPrefab;
    /// When the card's effect is applied; negative for the segment's end.
    float applyEffectTime = -1;

    /// The role's clip for the body type, else its first; empty when the role has none.
    std::string GetAnimationClip(bool player1, player::StaffBodyType staffBodyType) const;

    /// Both fighters perform at once, under the first segment's camera and timing.
    static AnimationSegment Combine(const AnimationSegment& first, const AnimationSegment& second);
};
BOOST_DESCRIBE_STRUCT(AnimationSegment, (),
                      (id, player1Clip, player2Clip, cameraShakes, sfxEvents, cameraClipsPlayer1, vfxPrefab,
                       applyEffectTime))

}  // namespace fight
