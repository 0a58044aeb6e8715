#pragma once

#include <QVariantList>

#include "social/rows/SocialdItem.h"

namespace social {

/// The rewards that a row has a slot for, under the numbers of their RewardType.
NAMED_ENUM(DailyRankingRewardType, HardCurrency = 10, Trophy = 76, CardGacha = 82)

struct DailyRankingItemData : SocialItemData {
    int pos = 0;  ///< From 0.
};

/// A place of the daily ranking, with what it earns.
class DailyRankingItem : public SocialdItem<DailyRankingItemData> {
    Q_OBJECT
    QML_ELEMENT
    /// From 0.
    Q_PROPERTY(int pos MEMBER pos NOTIFY placeChanged)
    /// A map with "type" (a DailyRankingRewardType's name), "id" and "amount" for each slot that the place fills.
    Q_PROPERTY(QVariantList rewardIconsAndAmounts MEMBER rewardIconsAndAmounts NOTIFY placeChanged)

public:
    using SocialdItem::Setup;
    void Setup(const DailyRankingItemData& data) override;

signals:
    void placeChanged();

private:
    int pos = 0;
    QVariantList rewardIconsAndAmounts;
};

}  // namespace social
