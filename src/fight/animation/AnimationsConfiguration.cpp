#include "fight/animation/AnimationsConfiguration.h"

#include "engine/core/Random.h"

namespace fight {

const AnimationSegment* AnimationsConfiguration::GetRandomAnimation(AnimationTypes type) const {
    const auto pick = [](const std::vector<AnimationSegment>& list) {
        return list.empty() ? nullptr : &engine::Random::Pick(list);
    };
    switch (type) {
        case AnimationTypes::Idle: return pick(IdleList);
        case AnimationTypes::ToBuildUp: return pick(ToBuildUpsList);
        case AnimationTypes::BuildUp: return pick(BuildUpsList);
        case AnimationTypes::FightMove: return pick(FightMovesList);
        case AnimationTypes::EndGame: return pick(EndGameList);
        case AnimationTypes::Draw: return pick(DrawList);
    }
    return nullptr;
}

const AnimationSegment* AnimationsConfiguration::FindFightMove(std::string_view id) const {
    const auto found = std::ranges::find(FightMovesList, id, &AnimationSegment::id);
    return found == FightMovesList.end() ? nullptr : &*found;
}

}  // namespace fight
