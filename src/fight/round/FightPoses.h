#pragma once

#include "fight/animation/AnimationHandler.h"
#include "fight/animation/AnimationsConfiguration.h"
#include "fight/match/EndScreenType.h"

namespace fight {

class FightCard;

/// Asks the 3D stage for segments in the fight's terms: which of the two fighters takes the leading role.
struct FightPoses {
    AnimationHandler* handler = nullptr;
    const player::StaffData* local = nullptr;
    const player::StaffData* remote = nullptr;

    /// The movement of a card, or null.
    static const AnimationSegment* GetAnimationSegment(const FightCard& card);

    /// Reads the movements of those cards ahead, for either fighter to lead, with one task on a pool thread.
    void LoadAhead(const std::vector<const FightCard*>& cards) const;
    void Play(const AnimationSegment& segment, bool localLeads) const;
    void PlayRandom(AnimationTypes type, bool localLeads) const;
    void PlayIdle() const { PlayRandom(AnimationTypes::Idle, true); }
    /// That fighter goes down and stays down.
    void KnockOut(bool localFighter) const;
    /// The victory or the draw. A fighter who is down already does not fall a second time.
    void PlayEnding(EndScreenType result) const;
    engine::Wait End() const { return handler->WaitForAnimationEnd(); }
};

}  // namespace fight
