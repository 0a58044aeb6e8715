#pragma once

#include <string_view>
#include <vector>

#include "fight/animation/AnimationSegment.h"

namespace fight {

enum class AnimationTypes { Idle = 0, ToBuildUp = 1, BuildUp = 2, FightMove = 3, EndGame = 4, Draw = 5 };

/// Every packaged segment, by its use.
struct AnimationsConfiguration {
    std::vector<AnimationSegment> IdleList;
    std::vector<AnimationSegment> ToBuildUpsList;
    std::vector<AnimationSegment> BuildUpsList;
    std::vector<AnimationSegment> FightMovesList;
    std::vector<AnimationSegment> EndGameList;
    std::vector<AnimationSegment> DrawList;

    /// Null when there is none of the type.
    const AnimationSegment* GetRandomAnimation(AnimationTypes type) const;
    /// By a move card's id or a wild card's effect name; null when it has no segment.
    const AnimationSegment* FindFightMove(std::string_view id) const;
    /// In any of the lists.
    const AnimationSegment* Find(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(AnimationsConfiguration, (),
                      (IdleList, ToBuildUpsList, BuildUpsList, FightMovesList, EndGameList, DrawList))

}  // namespace fight
