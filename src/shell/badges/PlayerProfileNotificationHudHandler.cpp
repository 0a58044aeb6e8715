/*
 * Refreshes on received rewards, through a trigger, and on leaving the profile screen. The count
 * is only ever 1 or 0, however many items are new.
 */
#include "shell/badges/PlayerProfileNotificationHudHandler.h"

#include <algorithm>

#include "player/progress/VZProfile.h"
#include "social/profile/PlayerProfileSceneController.h"

namespace shell {

void PlayerProfileNotificationHudHandler::Subscribe() {
    _onRewardReceived = tools::GameTriggerBase::CreateExecuteAlways(
        tools::GameEvents::OnRewardReceived, "PlayerNotification", [this](const auto&) { Refresh(); });
    _onRewardReceived.SubscribeOnConditions();
    RefreshOn(social::PlayerProfileSceneController::OnPlayerProfileExit);
}

void PlayerProfileNotificationHudHandler::Refresh() {
    UpdateNotification(AnyUpdateReceived() ? 1 : 0);
}

bool PlayerProfileNotificationHudHandler::AnyUpdateReceived() {
    // A type can stay in the map with nothing under it, so the entries themselves are checked.
    return std::ranges::any_of(player::VZProfile::Instance()->newItems,
                               [](const auto& entry) { return !entry.second.empty(); });
}

bool PlayerProfileNotificationHudHandler::HasNewItems(progression::RewardType type) {
    const auto& newItems = player::VZProfile::Instance()->newItems;
    // Looks the type up without adding an entry; an absent type counts as having nothing new.
    const auto entry = newItems.find(type);
    return entry != newItems.end() && !entry->second.empty();
}

}  // namespace shell
