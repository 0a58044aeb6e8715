#include "fight/round/FightPoses.h"

#include "fight/rules/FightCard.h"
#include "shell/config/GameConfig.h"

namespace fight {

const AnimationSegment* FightPoses::GetAnimationSegment(const FightCard& card) {
    return shell::GameConfig::AnimationsConfig().FindFightMove(card.IsWildcard() ? protocol::EnumName(card.Effect())
                                                                                 : card.State().cardID);
}

void FightPoses::Play(const AnimationSegment& segment, bool localLeads) const {
    handler->SetSegmentUsingStaffData(segment, localLeads ? local : remote, localLeads ? remote : local, localLeads);
}

void FightPoses::PlayRandom(AnimationTypes type, bool localLeads) const {
    Play(*shell::GameConfig::AnimationsConfig().GetRandomAnimation(type), localLeads);
}

}  // namespace fight
