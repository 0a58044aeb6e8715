#pragma once

// Kept with the building's records; nothing in the game makes or reads one yet.

#include <vector>

namespace building {

enum class PrizeType { HardCurrency = 0, SoftCurrency = 1, Gacha = 2, Energy = 50, Collectable = 100 };

struct Prize {
    PrizeType Type = PrizeType::HardCurrency;
    int Qty = 0;
    float Weight = 0;
};

/// Prizes to be drawn by weight.
struct PrizesBundle {
    std::vector<Prize> Prizes;

    float GetTotalWeight() const {
        float total = 0;
        for (const Prize& prize : Prizes) total += prize.Weight;
        return total;
    }
};

}  // namespace building
