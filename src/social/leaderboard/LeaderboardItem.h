#pragma once

#include <functional>

#include "social/profile/ProfileBannerPopUp.h"
#include "social/rows/SocialdItem.h"

namespace social {

struct LeaderboardItemData : SocialItemData {
    int pos = 0;  ///< From 0.
    std::function<void(const LeaderboardItemData&)> OnSelect;
};

/// A row of the medals leaderboard. A tap slides the player's banner in, and the next one out.
class LeaderboardItem : public SocialdItem<LeaderboardItemData> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(social::ProfileBannerPopUp* banner MEMBER banner REQUIRED)
    /// From 0.
    Q_PROPERTY(int pos MEMBER pos NOTIFY posChanged)

public:
    using SocialdItem::Setup;
    void Setup(const LeaderboardItemData& data) override;
    Q_INVOKABLE void SelectItem();

signals:
    void posChanged();

private:
    ProfileBannerPopUp* banner = nullptr;
    int pos = 0;
};

}  // namespace social
