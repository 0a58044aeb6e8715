/*
 * Picks a sound's clip by gender, the first match winning, and gives access to the effect tables,
 * which are read from the "FightEffects" asset and held through engine::PerRun.
 */
#include "fight/animation/FightEffects.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace fight {

std::string AnimationSFX::GetClip(player::StaffGender gender) const {
    const auto found = std::ranges::find(Effects, gender, &SFXConfig::Type);
    return found == Effects.end() ? std::string() : found->Clip;
}

const FightEffects& FightEffects::Packaged() {
    struct Loaded {
        FightEffects effects = engine::Assets::Read<FightEffects>("FightEffects");
    };
    return engine::PerRun<Loaded>().effects;
}

}  // namespace fight
