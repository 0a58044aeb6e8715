#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/staff/StaffData.h"
#include "protocol/json/Json.h"

namespace fight {

/// In the order that effect.frag draws them.
NAMED_ENUM(FlashStyle, Impact, Dust, Flames, Sparkles, Crosses, Arrows, Shield, Swirl, Rings, Slash, Sweep, SweepDown,
           Star)

/// One timed part of a segment's visual effect.
struct Flash {
    FlashStyle style = FlashStyle::Impact;
    float time = 0;
    float duration = 0;
    std::string color;
    std::vector<float> position;  ///< Metres from the fighter's mark: left, up, forward.
    float size = 0;
    float angle = 0;
};
BOOST_DESCRIBE_STRUCT(Flash, (), (style, time, duration, color, position, size, angle))

struct SFXConfig {
    player::StaffGender Type = player::StaffGender::None;
    std::string Clip;
};
BOOST_DESCRIBE_STRUCT(SFXConfig, (), (Type, Clip))

/// One sound in its different voices.
struct AnimationSFX {
    std::vector<SFXConfig> Effects;

    /// Empty when there is none for the gender.
    std::string GetClip(player::StaffGender gender) const;
};
BOOST_DESCRIBE_STRUCT(AnimationSFX, (), (Effects))

/// The effects and sound tables that segments name.
struct FightEffects {
    std::map<std::string, std::vector<Flash>> Flashes;
    std::map<std::string, AnimationSFX> Sounds;

    static const FightEffects& Packaged();
};
BOOST_DESCRIBE_STRUCT(FightEffects, (), (Flashes, Sounds))

}  // namespace fight
