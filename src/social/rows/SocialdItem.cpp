/*
 * Fills a row with one player and, when that is the local player and the country is missing, asks
 * the backend for it. ShowPlayer sets what is at hand at once, while the avatar and the player's
 * own country may follow from routines. The country request is kept in a handle, so that the next
 * ShowPlayer can stop it.
 */
#include "social/rows/SocialdItem.h"

#include "platform/backend/BackendClient.h"
#include "player/backend/PlayFabManager.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/league/LeagueStanding.h"
#include "tools/widgets/CountryFlagsHandler.h"

namespace social {

void SocialRow::ShowPlayer(const SocialItemData& player) {
    const AvatarAddress address = AvatarAddress::Parse(player.avatarImgAddress);
    avatar->SetKey(AvatarConfig::GetDefaultAvatar().AvatarAddress);  // Until a download has arrived.
    StartCoroutine(AvatarConfig::FetchAvatar(address.avatar, avatar));
    ShowAvatarFrame(*_avatarFrame, address.frame);

    // A late answer for the player shown before would otherwise put the wrong flag on this row.
    _countryRequest.Stop();
    tools::CountryFlagsHandler::LoadCountryFlag(player.countryCode.value_or(""), country);
    // Tests for a missing code, not an empty one: a code that is present but empty starts no
    // request.
    if (!player.countryCode && player.isLocalPlayer)
        _countryRequest = StartCoroutine(RequestOwnCountry(player.playerID));

    const fight::FightingLeague& league = shell::GameConfig::FightingModes().FindLeague(player.statisticAmount);
    // The two league widgets are not REQUIRED in QML, unlike the others, so either may be null.
    if (leagueIcon) leagueIcon->SetKey(LeagueIconAddress(league));
    if (leagueName) leagueName->SetTextKey(league.nameKey);
    displayName->SetText(player.displayName);
    statisticAmount->SetText(std::to_string(player.statisticAmount));
    _isLocalPlayer = player.isLocalPlayer;
    // Comes after _isLocalPlayer is set, because bindings read the property again on this signal.
    emit playerChanged();
}

// Takes the id by value, so that the routine owns its copy while it is suspended.
engine::Routine SocialRow::RequestOwnCountry(std::string playerID) {
    spdlog::info("Local player country not found, requesting to PlayFab...");
    const engine::Pending<std::optional<protocol::PlayerProfileView>> profile;
    // The second resolver turns a failure into nullopt, so the wait below ends in that case too.
    platform::BackendClient::Instance().Send(this, protocol::GetPlayerProfileRequest{playerID}, profile.Resolver(),
                                             profile.Resolver(std::nullopt));
    co_await profile;
    if (!profile.Result()) {
        spdlog::info("Local player country request error");
        co_return;
    }
    const std::string code = profile.Result()->CountryCode.value_or("");
    player::PlayFabManager::Instance()->SetCountry(code);
    tools::CountryFlagsHandler::LoadCountryFlag(code, country);
    spdlog::info("Local player country request success");
}

}  // namespace social
