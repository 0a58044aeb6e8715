/*
 * Shows an energy figure as a number and a bar, either kept in step with the player's account or
 * set by the caller for a preview. Both ways pass through `RefreshEnergy`, which replaces any
 * count still running.
 */
#include "matchmaking/menu/MenuEnergyDisplay.h"

#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "progression/collection/EnergyColorsConfig.h"
#include "shell/config/GameConfig.h"

namespace matchmaking {

void MenuEnergyDisplay::Follow() {
    // Lets callers repeat `Follow` freely without subscribing twice.
    StopFollowing();
    auto* account = player::PlayerProfile::Instance();
    RefreshEnergy(account->Energy(), account->Energy());
    account->OnCurrencyModified.Subscribe(this, [this](player::ECurrencyType type, int previous, int current) {
        if (type == player::ECurrencyType::eEnergy) {
            RefreshEnergy(previous, current);
        }
    });
}

void MenuEnergyDisplay::StopFollowing() {
    player::PlayerProfile::Instance()->OnCurrencyModified.Unsubscribe(this);
}

void MenuEnergyDisplay::RefreshEnergy(int previous, int current) {
    _count.Kill();
    // The colour takes the final value at once, ahead of the counting digits.
    progression::EnergyColorsConfig().RefreshEnergyColor(static_cast<float>(current), _energyBar, _energyValue);
    // From 7 to 8 jumps; 8 to 7 and 7 to 12 count.
    if (current == previous || current == previous + 1) {
        Show(static_cast<float>(current));
    } else {
        _count = engine::TweenFloat(this, static_cast<float>(previous), static_cast<float>(current), c_changeSeconds,
                                    [this](float energy) { Show(energy); });
    }
}

void MenuEnergyDisplay::Show(float energy) {
    // Only the text is rounded: 7.5 reads 8, while the bar moves smoothly.
    _energyValue->SetText(std::to_string(qRound(energy)));
    _energyBar->SetFillAmount(energy / static_cast<float>(shell::GameConfig::PlayerConfig().CapMaxEnergy));
}

}  // namespace matchmaking
