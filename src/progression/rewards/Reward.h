#pragma once

#include <functional>
#include <optional>
#include <string>

#include "fight/cards/CardClass.h"
#include "progression/rewards/RewardType.h"

namespace progression {

/// One thing the player receives.
struct Reward {
    RewardType Type = RewardType::SoftCurrency;
    /// What is granted. A card may carry its class ("Jab.2"); a student's skin is "Student_Skin".
    std::string ID;
    /// Granted for currencies, energy and cards; only shown for the rest.
    int Qty = 0;
    /// Set by a caller that multiplied the amount.
    bool displayBonusColor = false;
    /// A card's class, once the grant has read or drawn it.
    std::optional<fight::CardClass> additionalInfo;
    std::string RewardImageOverride;

    /// Grants the reward and rewrites it into what was granted: a card keeps its bare id and its class, a rotating
    /// reward becomes the one drawn. Throws std::runtime_error for a type that cannot be granted on the device.
    void ProcessReward();
    /// Shows the reward, already granted, on the reveal screen.
    void DisplayReward(std::function<void()> onClose = {}) const;
    /// Whether `Qty` is what is granted, and so worth showing: a one-off, such as an outfit or a frame, has no count.
    bool HasAmount() const;

    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (Type, ID, Qty, displayBonusColor, RewardImageOverride))

}  // namespace progression
