#pragma once

#include <memory>

#include "journeys/random/Dice.h"

namespace social {
class Stranger;
}

namespace journeys {

/// Another player, who asks for friendship, challenges, answers and goes offline at the worst moments, and who never
/// turns up for a fight.
class Pest {
public:
    explicit Pest(std::uint64_t seed);
    ~Pest();

    void MaybeAct();
    /// Call it before the game, and so its server, is ended.
    void Leave();

private:
    void Introduce();
    void AnswerChallenges();

    Dice _dice;
    std::unique_ptr<social::Stranger> _player;
};

}  // namespace journeys
