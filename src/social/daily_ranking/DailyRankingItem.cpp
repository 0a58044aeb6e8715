/*
 * Fills a ranking row and looks up the rewards that its place earns.
 */
#include "social/daily_ranking/DailyRankingItem.h"

#include "fight/config/FightingModes.h"
#include "shell/config/GameConfig.h"

namespace social {
namespace {

QVariantList RewardsOfPlace(int pos) {
    const auto& places = shell::GameConfig::FightingModes().DailyRanking.topRankingsRewards;
    // With 3 configured places, positions 0 to 2 have rewards; position 3 or a negative one gives
    // an empty list.
    if (pos < 0 || pos >= std::ssize(places)) return {};
    QVariantList shown;
    for (const DailyRankingRewardType type : protocol::EnumValues<DailyRankingRewardType>()) {
        // Takes the first reward of the slot's type, so the result follows the order of the slots
        // and not of the configuration, and a second reward of that type is not shown.
        const auto reward = std::ranges::find(places[pos].rewards, static_cast<progression::RewardType>(type),
                                              &progression::Reward::Type);
        if (reward == places[pos].rewards.end()) continue;
        shown.append(QVariantMap{{"type", QString::fromStdString(protocol::EnumName(type))},
                                 {"id", QString::fromStdString(reward->ID)},
                                 {"amount", reward->Qty}});
    }
    return shown;
}

}  // namespace

void DailyRankingItem::Setup(const DailyRankingItemData& data) {
    SocialdItem::Setup(data);
    pos = data.pos;
    rewardIconsAndAmounts = RewardsOfPlace(pos);
    emit placeChanged();
}

}  // namespace social
