/*
 * Keeps the balances and, where the widgets exist, the avatar, frame and name in step with the
 * player's profile. Awake subscribes to the changes and then sends the present values through the
 * same handlers, so the first display and later updates share one path. RefreshCurrencies decides
 * between a jump and a running count, and ShowBalance writes the result to the widgets. _counts
 * holds the latest count of each currency, so that a new change can end it.
 */
#include "shell/hud/TopBarHUDManager.h"

#include <cmath>

#include "engine/assets/Texts.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "progression/collection/EnergyColorsConfig.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "store/analytics/GameplayEvents.h"
#include "store/screen/StoreSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {
namespace {

using player::ECurrencyType;

constexpr float c_countSeconds = 1.5f;

}  // namespace

void TopBarHUDManager::Awake() {
    auto* profile = player::PlayerProfile::Instance();
    profile->OnCurrencyModified.Subscribe(this, &TopBarHUDManager::RefreshCurrencies);
    for (const ECurrencyType type : {ECurrencyType::eSoft, ECurrencyType::eHard, ECurrencyType::eEnergy}) {
        // Passing the same balance twice takes the branch without a count, so the opening balance
        // stands there at once.
        RefreshCurrencies(type, profile->GetCurrencyByType(type), profile->GetCurrencyByType(type));
    }
    // The handlers use these three widgets unchecked, so if one is missing none of them is
    // followed.
    if (_playerAvatar && _dojoFrame && _playerName) {
        FollowIdentity();
    }
}

void TopBarHUDManager::FollowIdentity() {
    using player::PlayFabManager;
    player::PublicProfileData& publicProfile = player::VZProfile::Instance()->PublicProfile();
    PlayFabManager::OnAvatarURLUpdate.Subscribe(this, &TopBarHUDManager::RefreshPlayerAvatar);
    PlayFabManager::OnDisplayNameUpdate.Subscribe(this, &TopBarHUDManager::RefreshDisplayName);
    publicProfile.OnAvatarFrameSelected.Subscribe(this, &TopBarHUDManager::RefreshFrame);

    RefreshPlayerAvatar(PlayFabManager::Instance()->AvatarURL());
    RefreshDisplayName(PlayFabManager::Instance()->DisplayName());
    RefreshFrame(publicProfile.SelectedAvatarFrame());
}

void TopBarHUDManager::RefreshPlayerAvatar(const std::string& avatarURL) {
    StartCoroutine(social::AvatarConfig::FetchAvatar(avatarURL, _playerAvatar));
}

void TopBarHUDManager::RefreshCurrencies(ECurrencyType type, int previous, int current) {
    const bool isEnergy = type == ECurrencyType::eEnergy;
    if (isEnergy) {
        progression::EnergyColorsConfig().RefreshEnergyColor(static_cast<float>(current), _energySlider, _energyValue);
    }
    // Comes before the early return, or a count still running would overwrite the balance that is
    // shown at once.
    _counts[type].Kill();
    // Energy going from 4 to 5 jumps, while 4 to 7 and 5 to 4 are counted. The other currencies
    // count even a step of one.
    if (current == previous || (isEnergy && current == previous + 1)) {
        ShowBalance(type, current);
        return;
    }
    _counts[type] = engine::TweenFloat(this, 0, 1, c_countSeconds, [=, this](float share) {
        // From 100 to 300, a share of 0.25 shows 150, and a share of 1 gives exactly the new
        // balance.
        ShowBalance(type, std::lerp(previous, current, double{share}));
    });
}

void TopBarHUDManager::ShowBalance(ECurrencyType type, double amount) {
    if (type == ECurrencyType::eSoft) {
        _softCurrencyLabel->SetText(engine::FormatNumber(amount));
    } else if (type == ECurrencyType::eHard) {
        _hardCurrencyLabel->SetText(engine::FormatNumber(amount));
    } else if (type == ECurrencyType::eEnergy) {
        _energyValue->SetText(std::to_string(std::lround(amount)));
        // The bar takes the fraction that the label rounds away: with a cap of 20, an amount of
        // 7.6 reads 8 and fills 0.38.
        _energySlider->SetFillAmount(static_cast<float>(amount / GameConfig::PlayerConfig().CapMaxEnergy));
    }
}

void TopBarHUDManager::ReplenishEnergy() {
    auto* profile = player::PlayerProfile::Instance();
    if (profile->Energy() < GameConfig::PlayerConfig().CapMaxEnergy) {
        profile->DisplayNeedCurrencyPopup(ECurrencyType::eEnergy);
    }
}

void TopBarHUDManager::GoToCurrencies() {
    store::StoreSceneModel model;
    model.openOnCategory = store::StoreCategories::Currency;
    store::GameplayEvents::StoreButtonPressed("TopBarCurrencyButton");
    tools::OpenPopup(tools::SceneIdentifier::StoreScreen, model);
}

}  // namespace shell
