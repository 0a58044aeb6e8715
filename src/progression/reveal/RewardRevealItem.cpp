/*
 * Picks a QML template from the reward's type, instantiates it and fills it. The template decides
 * which subclass is created, and that subclass supplies name, picture and extras through its
 * override.
 */
#include "progression/reveal/RewardRevealItem.h"

#include "engine/assets/Assets.h"
#include "fight/cards/CardData.h"

namespace progression {

std::string RewardRevealItem::TemplateKey(const Reward& reward) {
    switch (reward.Type) {
        case RewardType::Gacha:
        case RewardType::CardGacha:
        case RewardType::SeasonPass:
        case RewardType::RotativeReward: return {};
        default: break;
    }
    const fight::CardData* card = reward.Type == RewardType::Card ? fight::CardData::GetCardData(reward.ID) : nullptr;
    // Wild cards share the reward type of ordinary cards, so only the catalogue tells them apart;
    // an ordinary or unknown card falls through to "RewardItemCard".
    if (card && card->cardType == fight::CardType::Wild) return "RewardItemSinergyCard";
    return fmt::format("RewardItem{}", reward.Type);
}

RewardRevealItem* RewardRevealItem::Create(const Reward& reward, QQuickItem* parent, int order) {
    auto* item = engine::Instantiate<RewardRevealItem>(TemplateKey(reward), parent, {{"order", order}});
    if (item) item->Init(reward);
    return item;
}

void RewardRevealItem::Init(const Reward& reward) {
    // The reward must be stored first, because Describe, called from the override, reads its
    // picture override. The signal comes last, when all fields are filled.
    _reward = reward;
    InitSpecializedData(reward);
    emit changed();
}

void RewardRevealItem::Describe(const std::string& name, const std::string& imageKey) {
    _rewardName = QString::fromStdString(name);
    _imageKey = QString::fromStdString(_reward.RewardImageOverride.empty() ? imageKey : _reward.RewardImageOverride);
}

}  // namespace progression
