/*
 * Knows the reward types that can be granted and checks reward lists against them. Card packs
 * stand apart from the table: `CheckedRewards` accepts them in a list, but `IsGrantableRewardType`
 * does not accept them as the tag of an item.
 */
#include "server/content/RewardRules.h"

namespace server {
namespace {

constexpr int kCardPackType = 82;
const std::map<std::string_view, int> kGrantableTypes = {
    {"SoftCurrency", 0}, {"HardCurrency", 10},   {"Gacha", 20},       {"Energy", 50}, {"Staff", 70},
    {"Background", 71},  {"CardBack", 72},       {"Quote", 73},       {"Card", 74},   {"Skin", 75},
    {"Trophy", 76},      {"FightStage", 77},     {"AvatarFrame", 78}, {"Avatar", 79}, {"StudentSkin", 80},
    {"SeasonPass", 81},  {"RotativeReward", 83},
};

bool IsGrantableReward(const protocol::Json& reward) {
    const protocol::Json type = reward.value("Type", protocol::Json());
    // A type may be written as its number or its name, so 74 and "Card" both match. A reward
    // without a type gives null, which matches nothing.
    return std::ranges::any_of(
        kGrantableTypes, [&](const auto& known) { return type == known.second || type == std::string(known.first); });
}

}  // namespace

bool IsGrantableRewardType(std::string_view name) {
    return kGrantableTypes.contains(name);
}

bool IsCardPackReward(const protocol::Json& reward) {
    return reward.contains("Type") && (reward["Type"] == kCardPackType || reward["Type"] == "CardGacha");
}

const protocol::Json& CheckedRewards(const protocol::Json& bundle) {
    if (!bundle.contains("rewards") || !bundle["rewards"].is_array() || bundle["rewards"].empty()) {
        throw protocol::JsonError("expected a list of rewards", "rewards");
    }
    for (const auto& [index, reward] : bundle["rewards"].items()) {
        // `is_object` comes first because `value` throws on anything else. A missing "Qty" passes
        // as 1, while 1.5 is refused.
        if (!reward.is_object() || !(IsGrantableReward(reward) || IsCardPackReward(reward)) ||
            !reward.value("Qty", protocol::Json(1)).is_number_integer()) {
            throw protocol::JsonError("expected a reward that can be granted", "rewards." + index);
        }
    }
    return bundle["rewards"];
}

}  // namespace server
