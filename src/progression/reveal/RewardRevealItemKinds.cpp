/*
 * Fills the reveal items for the kinds of reward that need more than an amount. Each override
 * looks the reward's id up in the configuration or takes it apart, then passes a name and a
 * picture key to Describe. Init sends the base class's signal after the override returns, so an
 * override only signals the properties it adds itself. Ids that are not found leave fields at
 * their defaults, and for cards and students also log an error.
 */
#include "progression/reveal/RewardRevealItemKinds.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Texts.h"
#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/PublicProfileData.h"
#include "player/widgets/StaffBelts.h"
#include "progression/rewards/RewardIDs.h"
#include "protocol/json/EnumNames.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "tools/text/DialogueManager.h"

namespace progression {

using player::StaffConfiguration;

void RewardRevealItemImageName::InitSpecializedData(const Reward& reward) {
    // The id "Hat" turns the default formats into "Reward.Name.Hat" and "Hat_thumbnail"; the first
    // is then looked up as a text, the second is used as the key itself.
    const auto filled = [&](const QString& format) { return engine::Texts::Format(format.toStdString(), {reward.ID}); };
    Describe(tools::Text(filled(_nameLocKeyFormat)), filled(_imageAddressFormat));
}

void RewardRevealItemAvatar::InitSpecializedData(const Reward& reward) {
    const auto* avatar = shell::GameConfig::AvatarConfig().GetAvatar(reward.ID);
    const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(reward.ID);
    // An avatar whose id is also a student's takes that student's name; any other has a text of
    // its own. Without an avatar entry the picture key is empty.
    Describe(student ? StaffConfiguration::GetStaffName(*student) : tools::Text("Reward.Name." + reward.ID),
             avatar ? engine::Texts::Format(avatar->AvatarAddress, {reward.ID}) : "");
}

void RewardRevealItemRoomSkin::InitSpecializedData(const Reward& reward) {
    const RoomSkinID skin = RoomSkinID::Parse(reward.ID);
    Describe(tools::Text(skin.NameKey()), skin.ThumbnailKey());
}

void RewardRevealItemStaffSkin::InitSpecializedData(const Reward& reward) {
    const auto [studentID, skinID] = StudentSkinID::Parse(reward.ID);
    // The skin's name depends on the skin alone, while its picture needs the student as well.
    Describe(tools::Text("Student.Skin." + skinID), StaffConfiguration::formatLargeSkinAddress(studentID, skinID));
    if (const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(studentID)) {
        // The caption belongs to the base class, whose signal follows from Init; the belt below
        // has a separate signal and must send it here.
        _caption = QString::fromStdString(StaffConfiguration::GetStaffName(*student));
    }
    _belt = player::OwnedBelt::Of(studentID);
    emit beltChanged();
}

void RewardRevealItemCard::InitSpecializedData(const Reward& reward) {
    const fight::CardData* card = fight::CardData::GetCardData(reward.ID);
    if (!card) {
        spdlog::error("The reward '{}' is not a card of the catalogue", reward.ID);
        // Leaves before the presenter is touched, so an unknown card keeps the face its template
        // had.
        return;
    }
    // The class is part of the lookup of the owned card. A wild card has its own class whatever
    // the reward says; otherwise the reward's class counts, or class1 if it names none.
    const auto cardClass =
        card->IsWildCard() ? fight::CardClass::wild : reward.additionalInfo.value_or(fight::CardClass::class1);
    std::shared_ptr<fight::CompleteCardState> owned;
    player::VZProfile::Instance()->TryGetCardInDeck(reward.ID, cardClass, owned);
    _cardUIPresenter->Setup(*card, static_cast<const player::CardState&>(*owned));
    _newIndicator->setVisible(owned->IsNewReward());
}

void RewardRevealItemStaff::InitSpecializedData(const Reward& reward) {
    const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(reward.ID);
    if (!student) {
        spdlog::error("[RewardRevealItemStaff] Could not find staff with Id = {}", reward.ID);
        return;
    }
    Describe(StaffConfiguration::GetStaffName(*student), StaffConfiguration::GetStaffImageLargeAddress(*student));
    _caption = QString::fromStdString(StaffConfiguration::GetStaffDojo(*student));
    _emblemKey = QString::fromStdString(StaffConfiguration::GetStaffDojoImageLargeAddress(*student));
    // The fighter is derived from a state rather than from the configuration, so a local one is
    // built from the id; it is used for that call only.
    const player::StaffState granted(student->id, 0, false);
    _belt = player::OwnedBelt::Of(student->id);
    _fighter = QString::fromStdString(StaffConfiguration::GetStaff3DFighter(&granted));
    // The stage follows from the name of the student's dojo, not from the dojo the player is in.
    _scenery =
        QString::fromStdString(player::PublicProfileData::ToFightStageID(protocol::EnumName(student->staffDojo)));
    // The move is optional: if the catalogue lacks it, its id and name stay empty and the rest of
    // the student is still shown.
    if (fight::CardData::GetCardData(student->cardID)) {
        _cardID = QString::fromStdString(student->cardID);
        _cardName = QString::fromStdString(tools::Text("FightMove." + student->cardID));
    }
    // One signal serves emblem, move, fighter, scenery and belt, so it must come after the last of
    // them is set.
    emit studentChanged();
}

}  // namespace progression
