/*
 * Finds animation segments in the configuration's lists, either at random within one type or by
 * id. Results point into those lists and are null when nothing fits, so callers check them and
 * don't keep them past a change to the lists.
 */
#include "fight/animation/AnimationsConfiguration.h"

#include "engine/core/Random.h"

namespace fight {
namespace {

// If an id occurs twice, the first entry wins.
const AnimationSegment* FindSegment(const std::vector<AnimationSegment>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &AnimationSegment::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const AnimationSegment* AnimationsConfiguration::GetRandomAnimation(AnimationTypes type) const {
    const auto pick = [](const std::vector<AnimationSegment>& list) {
        // An empty list gives null here, before a random pick is tried.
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
    return FindSegment(FightMovesList, id);
}

const AnimationSegment* AnimationsConfiguration::Find(std::string_view id) const {
    // The lists are searched in this order, so an id held by both IdleList and DrawList gives the
    // idle segment.
    for (const auto* list : {&IdleList, &ToBuildUpsList, &BuildUpsList, &FightMovesList, &EndGameList, &DrawList}) {
        if (const auto* segment = FindSegment(*list, id)) return segment;
    }
    return nullptr;
}

}  // namespace fight
