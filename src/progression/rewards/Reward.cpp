/*
 * Grants a single reward by its type and can open the reveal screen for it. ProcessReward sends
 * each type to the player's account, the progress profile or a helper, and the helpers for cards
 * and rotating rewards rewrite the reward so that a later display shows what was really given.
 * Random packs and season passes are only set in motion here: their outcome arrives later, through
 * GachaResults or the event of the pass screen.
 */
#include "progression/rewards/Reward.h"

#include <spdlog/spdlog.h>
#include <stdexcept>

#include "fight/cards/CardData.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/reveal/RewardRevealSceneModel.h"
#include "progression/rewards/GachaResults.h"
#include "progression/rewards/RewardIDs.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

namespace {

// "Jab.2" becomes the id "Jab" with class 2, while plain "Jab" gets a random class. A class
// already in `additionalInfo` wins over both. The id is cut first because the draw, the collection
// and the events all use the bare one.
void GrantCard(Reward& reward) {
    const CardRewardID card = CardRewardID::Parse(reward.ID);
    reward.ID = card.cardID;
    if (!reward.additionalInfo) {
        reward.additionalInfo = card.cardClass ? *card.cardClass : fight::CardData::GetRandomCardClass(reward.ID);
    }
    player::VZProfile::Instance()->AddCardsToCollection(true, {{reward.ID, *reward.additionalInfo, reward.Qty}});

    const tools::CardEventParams params(*reward.additionalInfo, reward.ID, reward.Qty);
    tools::CallEvent(tools::GameEvents::OnCardsRewarded, params);
    tools::CallEvent(tools::GameEvents::OnCardsReceived, params);
}

/// The pass counts as bought only once its screen has loaded, because that screen grants the days gone by.
void GrantSeasonPass(const Reward& reward) {
    // A pass that cannot be granted is passed over without an exception, so the rest of a bundle
    // is still granted.
    if (!shell::GameConfig::SeasonPass().CanGrantPass(reward.ID)) return;
    player::VZProfile* profile = player::VZProfile::Instance();
    // Clearing the profile's earlier subscription keeps two grants before the screen loads from
    // buying the pass twice.
    SeasonPassSceneController::OnSeasonPassLoaded.Unsubscribe(profile);
    SeasonPassSceneController::OnSeasonPassLoaded.Subscribe(profile, [profile] { profile->BuySeasonPass(); });
}

void GrantNextOfCycle(Reward& reward) {
    std::optional<Reward> drawn = player::VZProfile::Instance()->GetRotativeRewardData(reward.ID);
    if (!drawn) {
        // The reward keeps its rotating type and its id in this case, and nothing is granted.
        spdlog::error("The rotating item '{}' has no cycle of rewards", reward.ID);
        return;
    }
    // The next assignment replaces every field, so the caller's bonus mark has to be carried over
    // first.
    drawn->displayBonusColor = reward.displayBonusColor;
    reward = *std::move(drawn);
    // The drawn reward goes through the full grant, so a drawn card, for example, also gets its
    // bare id and its class.
    reward.ProcessReward();
}

}  // namespace

void Reward::ProcessReward() {
    player::PlayerProfile& account = *player::PlayerProfile::Instance();
    player::VZProfile& progress = *player::VZProfile::Instance();
    switch (Type) {
        case RewardType::SoftCurrency:
            account.ModifySoftCurrency(Qty, true, store::ESoftSources::eStorePurchase);
            return;
        case RewardType::HardCurrency: account.ModifyHardCurrency(Qty, true, store::EHardSources::eReward); return;
        case RewardType::Energy: account.ModifyEnergy(Qty, true, true); return;
        case RewardType::Gacha: return GachaResults::Open(ID);
        case RewardType::Staff: return progress.UpdateStaffOwned(ID);
        case RewardType::Background: return progress.AddBannerBackground(ID);
        case RewardType::CardBack: return progress.AddCardBack(ID);
        case RewardType::Quote: return progress.AddBannerQuote(ID);
        case RewardType::Card: return GrantCard(*this);
        case RewardType::Skin: return progress.AddRoomSkin(ID);
        case RewardType::FightStage: return progress.AddFightRoom(ID);
        case RewardType::AvatarFrame: return progress.AddAvatarFrame(ID);
        case RewardType::Avatar: return progress.AddAvatar(ID);
        case RewardType::SeasonPass: return GrantSeasonPass(*this);
        case RewardType::RotativeReward: return GrantNextOfCycle(*this);
        case RewardType::Trophy: progress.AddTrophy(ID); return tools::CallEvent(tools::GameEvents::OnTrophyReceived);
        case RewardType::StudentSkin: {
            // "Ilse_Festival" adds the skin "Festival" to the student "Ilse".
            const StudentSkinID skin = StudentSkinID::Parse(ID);
            return progress.AddStaffSkin(skin.studentID, skin.skinID);
        }
        // CardGacha, Collectable and Unknown end here. Card packs have to be taken out beforehand,
        // as ProcessAndDisplayRewardBundle does.
        default: throw std::runtime_error(fmt::format("Reward Type '{}' not implemented!", Type));
    }
}

bool Reward::HasAmount() const {
    switch (Type) {
        case RewardType::Staff:
        case RewardType::Background:
        case RewardType::CardBack:
        case RewardType::Quote:
        case RewardType::Skin:
        case RewardType::Trophy:
        case RewardType::FightStage:
        case RewardType::AvatarFrame:
        case RewardType::Avatar:
        case RewardType::StudentSkin:
        case RewardType::SeasonPass: return false;
        // A new type counts as having an amount until it is listed above.
        default: return true;
    }
}

void Reward::DisplayReward(std::function<void()> onClose) const {
    RewardRevealSceneModel model;
    // The model holds a copy, so this reward need not outlive the call.
    model.rewardReceived = *this;
    model.OnCloseCallback = std::move(onClose);
    tools::OpenPopup(tools::SceneIdentifier::RewardsScreen, std::move(model),
                     {.useTransitionOverlay = true, .queueOnWorking = true});
}

}  // namespace progression
