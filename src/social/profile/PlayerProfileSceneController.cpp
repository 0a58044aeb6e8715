/*
 * Sets up the profile screen and keeps it up to date while it is open. InitializeScene subscribes
 * to name, avatar and frame changes, fills the widgets, then gives the filters a callback that
 * leads to ToggleScroll, which swaps the profile view for the customization lists. OnExit drops
 * the subscriptions and then tells listeners that the screen is closing.
 */
#include "social/profile/PlayerProfileSceneController.h"

#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "progression/collection/CollectionFilter.h"
#include "shell/badges/PlayerProfileNotificationHudHandler.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/profile/PlayerProfileCustomization.h"
#include "social/profile/PlayerProfileStats.h"

namespace social {

using player::PlayFabManager;

engine::Routine PlayerProfileSceneController::InitializeScene() {
    auto& publicProfile = player::VZProfile::Instance()->PublicProfile();
    PlayFabManager::OnDisplayNameUpdate.Subscribe(this,
                                                  [this](const std::string& name) { _playerName->SetText(name); });
    PlayFabManager::OnAvatarURLUpdate.Subscribe(this, &PlayerProfileSceneController::OnAvatarURLUpdate);
    publicProfile.OnAvatarFrameSelected.Subscribe(this, &PlayerProfileSceneController::OnFrameUpdate);

    _playerName->SetText(PlayFabManager::Instance()->DisplayName());
    co_await AvatarConfig::FetchAvatar(PlayFabManager::Instance()->AvatarURL(), _avatar);
    ShowAvatarFrame(*_avatarFrame, publicProfile.SelectedAvatarFrame());
    statsUI->Init();

    // Before the lists are set up, which uses up the marks.
    using Marks = shell::PlayerProfileNotificationHudHandler;
    // The first six follow the order of the customization lists, so a tab's index also finds its
    // mark; the seventh, for avatars, has no list there.
    _notificationIcons = {Marks::CardBackReceived(),  Marks::BannerReceived(),       Marks::QuoteReceived(),
                          Marks::StageRoomReceived(), Marks::AvatarsFrameReceived(), Marks::TrophyReceived(),
                          Marks::AvatarsReceived()};
    // Writing the member directly raises no signal, so bindings have to be told by hand.
    emit notificationIconsChanged();
    customization->Init();

    const auto filters = engine::FindAllInChildren<progression::CollectionFilter>(_scrollFilters);
    for (auto* filter : filters) filter->Init([this](bool isOn, int index) { ToggleScroll(isOn, index); });
    // The filters have their callbacks by now. At least one must exist, as front() needs an
    // element.
    filters.front()->OnToggle(true);
    co_await _leagueSetup->Init(nullptr);
}

// The tab that is left reports first, so the one that is entered has the last word.
void PlayerProfileSceneController::ToggleScroll(bool isOn, int index) {
    // Going from the profile to list 2 gives (false, -1), then (true, 2): the first call shows the
    // profile, the second the lists.
    ToggleCustomization(index >= 0);
    if (index < 0) return;
    customization->ToggleScroll(isOn, index);
    ToggleNotification(false, index);
}

void PlayerProfileSceneController::ToggleCustomization(bool on) {
    _profileContainer->setVisible(!on);
    _customizationContainer->setVisible(on);
}

void PlayerProfileSceneController::ToggleNotification(bool on, int index) {
    _notificationIcons[index] = on;
    emit notificationIconsChanged();
}

void PlayerProfileSceneController::OnAvatarURLUpdate(const std::string& address) {
    // The exchange stores the new address and yields the old one, so a repeat of the same address
    // starts no second fetch.
    if (std::exchange(_lastAvatarURL, address) != address) StartCoroutine(AvatarConfig::FetchAvatar(address, _avatar));
}

void PlayerProfileSceneController::OnFrameUpdate(const std::string& frameID) {
    PlayFabManager::Instance()->UpdateAvatarFrame(frameID);
    ShowAvatarFrame(*_avatarFrame, frameID);
}

void PlayerProfileSceneController::OnExit() {
    auto* progress = player::VZProfile::Instance();
    PlayFabManager::OnDisplayNameUpdate.Unsubscribe(this);
    PlayFabManager::OnAvatarURLUpdate.Unsubscribe(this);
    progress->PublicProfile().OnAvatarFrameSelected.Unsubscribe(this);
    OnPlayerProfileExit();
}

}  // namespace social
