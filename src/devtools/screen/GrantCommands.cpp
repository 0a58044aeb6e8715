/*
 * Gives the player currencies, statistics, cosmetics and gacha packs. The amount commands share
 * one pattern: Number supplies a default for an empty field, and an empty result means that the
 * text was refused and nothing is given. Cosmetics go through a table that pairs each list of ids
 * with the VZProfile method that adds such an item, so finding one id and unlocking them all walk
 * the same data.
 */
#include "devtools/screen/DebugScreenController.h"
#include "fight/config/FightingConfig.h"
#include "fight/config/FightingModes.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "progression/rewards/RewardsBundle.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "social/profile/BannerConfig.h"

namespace devtools {
namespace {

using player::PlayerProfile;
using player::PlayFabManager;
using player::VZProfile;
using shell::GameConfig;

constexpr int kPlenty = 9999;
constexpr int kDefaultStars = 10;

// The member pointer lets one loop serve all kinds; a new kind needs an adder with this same
// signature.
struct CosmeticKind {
    std::vector<std::string> ids;
    void (VZProfile::*add)(const std::string&, bool);
};

/// Everything but the trophies, in the order in which an id is looked up.
std::vector<CosmeticKind> CosmeticKinds() {
    const auto& banners = GameConfig::BannerConfig();
    std::vector<std::string> avatars;
    for (const auto& avatar : GameConfig::AvatarConfig().Avatars) avatars.push_back(avatar.ID);
    return {{banners.Backgrounds, &VZProfile::AddBannerBackground}, {banners.CardBacks, &VZProfile::AddCardBack},
            {banners.QuotesKeys, &VZProfile::AddBannerQuote},       {banners.AvatarFrames, &VZProfile::AddAvatarFrame},
            {banners.FightStages, &VZProfile::AddFightRoom},        {avatars, &VZProfile::AddAvatar}};
}

// Takes the first reward of the first tier of each event mode, skipping events that have none. It
// stays apart from CosmeticKinds so that UnlockAllItems leaves trophies out while a typed id still
// finds them.
CosmeticKind Trophies() {
    CosmeticKind trophies{{}, &VZProfile::AddTrophy};
    for (const auto& mode : GameConfig::FightingModes().Modes) {
        if (!mode.isEvent() || mode.eventConfig->rewardsPerTier.empty()) continue;
        const auto& best = mode.eventConfig->rewardsPerTier.front();
        if (best.Count() > 0) trophies.ids.push_back(best[0].ID);
    }
    return trophies;
}

}  // namespace

void DebugScreenController::GiveSC() {
    const auto amount = Number(kPlenty);
    if (!amount) return;
    PlayerProfile::Instance()->ModifySoftCurrency(*amount, true, store::ESoftSources::eDebug);
    Close();
}

void DebugScreenController::GiveHC() {
    const auto amount = Number(kPlenty);
    if (!amount) return;
    PlayerProfile::Instance()->ModifyHardCurrency(*amount, true, store::EHardSources::eDebug);
    Close();
}

void DebugScreenController::GiveEnergy() {
    const auto amount = Number(GameConfig::PlayerConfig().CapMaxEnergy);
    if (!amount) return;
    PlayerProfile::Instance()->ModifyEnergy(*amount, true, true);
    Close();
}

void DebugScreenController::GiveStamps() {
    const int full = GameConfig::FightingConfig().TallyRewardAmountOfFights;
    const int stamps = VZProfile::Instance()->FightsTowardsReward();
    // The default leaves the count one short of full: with a full of 10 and 3 stamps it is 6,
    // giving 9. The clamp below holds typed amounts, negative ones too, between 0 and full.
    const auto more = Number(full - 1 - stamps);
    if (!more) return;
    VZProfile::Instance()->SetFightsTowardsReward(std::clamp(stamps + *more, 0, full));
    Close();
}

void DebugScreenController::GiveStars() {
    const auto amount = Number(kDefaultStars);
    if (!amount) return;
    VZProfile::Instance()->UpdateStarsStatistic(
        *amount, [] { spdlog::info("Stars amount updated."); },
        [](const auto&) { spdlog::warn("Could not update the stars amount."); });
}

void DebugScreenController::EarnMedals() {
    const int medals = VZProfile::Instance()->Medals();
    // The cap applies before the 1 is added, so a league with a huge maxMedals cannot overflow the
    // sum. With 480 medals in a league that ends at 500 the default is 21, one past its top.
    const int toLeagueTop = std::min(GameConfig::FightingModes().FindLeague(medals).maxMedals - medals, kPlenty);
    if (const auto amount = Number(toLeagueTop + 1)) VZProfile::Instance()->UpdateStat("Medals", *amount);
}

void DebugScreenController::GetCollectionItem() {
    if (Input().empty()) return UnlockAllItems();
    auto kinds = CosmeticKinds();
    kinds.push_back(Trophies());
    for (const auto& [ids, add] : kinds) {
        // The first kind that holds the id ends the search; an id found nowhere changes nothing.
        if (std::ranges::count(ids, Input()) > 0) return (VZProfile::Instance()->*add)(Input(), true);
    }
}

void DebugScreenController::UnlockAllItems() {
    for (const auto& [ids, add] : CosmeticKinds()) {
        for (const std::string& id : ids) (VZProfile::Instance()->*add)(id, true);
    }
}

void DebugScreenController::RequestCardGacha() {
    Close();
    const std::vector<std::string> contexts{"testing"};
    // Holds its own copy of the contexts, so it does not depend on this method's locals if the
    // packs arrive after it has returned.
    const auto reveal = [contexts](PlayFabManager::Bundles packs) {
        PlayFabManager::DisplayCardPacks(std::move(packs), contexts, {});
    };
    PlayFabManager::RequestCardGacha(contexts, {Input()}, reveal, PlayFabManager::OnPlayFabError, true);
}

void DebugScreenController::RequestGacha() {
    Close();
    const progression::Reward gacha{progression::RewardType::Gacha, Input().empty() ? "VantorGacha" : Input(), 1};
    progression::RewardsBundle{{gacha}}.ProcessAndDisplayRewardBundle(true);
}

}  // namespace devtools
