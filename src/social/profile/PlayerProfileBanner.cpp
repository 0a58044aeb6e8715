/*
 * Puts a name and a public profile's choices onto the widgets that the look supplied, skipping
 * those that are null. The pictures and the quote fall back to the default profile's choice,
 * except the trophy, which falls back to nothing.
 */
#include "social/profile/PlayerProfileBanner.h"

#include "player/state/PublicProfileData.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/profile/BannerConfig.h"

namespace social {

void PlayerProfileBanner::Init(const std::string& displayName, const player::PublicProfileData& profile) {
    const auto defaults = player::PublicProfileData::DefaultPublicProfile();
    if (_displayName) _displayName->SetText(displayName);
    if (_banner) ShowPackagedPicture(*_banner, profile.selectedBackground, defaults.selectedBackground);
    if (_cardBack) ShowPackagedPicture(*_cardBack, profile.selectedCardBack, defaults.selectedCardBack);
    if (_trophy) ShowPackagedPicture(*_trophy, profile.selectedTrophy, "");
    // Runs after the trophy picture is set, since its key decides whether the container shows: no
    // key, no container.
    if (_trophy && _trophyContainer) _trophyContainer->setVisible(!_trophy->Key().empty());
    if (_trophyAmount) _trophyAmount->SetText(std::to_string(profile.trophiesAmount));
    // An unknown key would show as itself, which would let a stranger write anything here.
    const bool isQuote = std::ranges::count(shell::GameConfig::BannerConfig().QuotesKeys, profile.selectedQuote) > 0;
    if (_quote) _quote->SetTextKey(isQuote ? profile.selectedQuote : defaults.selectedQuote);
}

}  // namespace social
