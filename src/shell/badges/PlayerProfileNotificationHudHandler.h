/*
 * Declares the profile badge together with static questions about new items, which can be asked
 * without an instance and read the same profile data as the badge.
 */
#pragma once

#include "progression/rewards/RewardType.h"
#include "shell/badges/NotificationHudHandler.h"
#include "tools/events/GameTriggerBase.h"

namespace shell {

/// Shows while the profile has items that the player has not looked at.
class PlayerProfileNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each of these asks about a single reward type, while AnyUpdateReceived looks through all
    // entries, including types without a question here.
    static bool AvatarsReceived() { return HasNewItems(progression::RewardType::Avatar); }
    static bool BannerReceived() { return HasNewItems(progression::RewardType::Background); }
    static bool CardBackReceived() { return HasNewItems(progression::RewardType::CardBack); }
    static bool QuoteReceived() { return HasNewItems(progression::RewardType::Quote); }
    static bool TrophyReceived() { return HasNewItems(progression::RewardType::Trophy); }
    static bool StageRoomReceived() { return HasNewItems(progression::RewardType::FightStage); }
    static bool AvatarsFrameReceived() { return HasNewItems(progression::RewardType::AvatarFrame); }
    static bool AnyUpdateReceived();

    void Refresh() override;

protected:
    void Subscribe() override;

private:
    static bool HasNewItems(progression::RewardType type);

    // Assigned in Subscribe; its callback captures this handler, so the two belong together.
    tools::GameTriggerBase _onRewardReceived;
};

}  // namespace shell
