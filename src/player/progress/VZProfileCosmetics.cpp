/*
 * Records the cosmetics the player owns, marks fresh ones as new, and keeps the avatar and public
 * profile. Most kinds pass through AddCosmetic, which stores an ID once and saves the list, while
 * trophies are counted instead because they can be won repeatedly. The marks live in newItems,
 * grouped by reward type, and must use the same stored form of the ID as the owned lists.
 */
#include <algorithm>

#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"

namespace player {

using progression::RewardType;

// The field name must be that of the list passed as owned, since the list is changed through the
// reference but saved by name. An ID already owned is neither added nor marked as new again.
void VZProfile::AddCosmetic(IdList& owned, const char* fieldName, RewardType kind, const std::string& storedID,
                            bool addToNewItems) {
    if (std::ranges::count(owned, storedID) == 0) {
        owned.push_back(storedID);
        if (addToNewItems) AddToNewItems(kind, storedID);
    }
    PartialSave(fieldName);
}

void VZProfile::AddBannerBackground(const std::string& id, bool addToNewItems) {
    AddCosmetic(ownedBackgrounds, "ownedBackgrounds", RewardType::Background, PublicProfileData::ToBannerID(id),
                addToNewItems);
}

void VZProfile::AddCardBack(const std::string& id, bool addToNewItems) {
    AddCosmetic(ownedCardBacks, "ownedCardBacks", RewardType::CardBack, PublicProfileData::ToCardBackID(id),
                addToNewItems);
}

void VZProfile::AddBannerQuote(const std::string& id, bool addToNewItems) {
    AddCosmetic(ownedQuotes, "ownedQuotes", RewardType::Quote, id, addToNewItems);
}

void VZProfile::AddFightRoom(const std::string& id, bool addToNewItems) {
    AddCosmetic(ownedFightRooms, "ownedFightRooms", RewardType::FightStage, PublicProfileData::ToFightStageID(id),
                addToNewItems);
}

void VZProfile::AddAvatarFrame(const std::string& id, bool addToNewItems) {
    AddCosmetic(ownedAvatarFrames, "ownedAvatarFrames", RewardType::AvatarFrame, PublicProfileData::ToAvatarFrameID(id),
                addToNewItems);
}

void VZProfile::AddAvatar(const std::string& id, bool addToNewItems) {
    AddCosmetic(AvatarsOwned, "AvatarsOwned", RewardType::Avatar, id, addToNewItems);
}

// Trophies are counted per ID. The first copy brings the count to 1 and may be marked as new; a
// second brings it to 2 without a mark, yet still raises the total on the banner.
void VZProfile::AddTrophy(const std::string& id, bool addToNewItems) {
    const std::string trophy = PublicProfileData::ToTrophyID(id);
    if (++ownedTrophies[trophy] == 1 && addToNewItems) AddToNewItems(RewardType::Trophy, trophy);

    PublicProfileData& banner = PublicProfile();
    // The first trophy won is put on show, later ones leave the player's choice alone.
    if (banner.SelectedTrophy().empty()) banner.SetSelectedTrophy(trophy);
    ++banner.trophiesAmount;
    PartialSave("_publicProfile");
    PartialSave("ownedTrophies");
}

void VZProfile::AddToNewItems(RewardType rewardType, const std::string& id) {
    // Keeps each ID at most once in its list, and avoids a save when nothing changes.
    if (IsNewItem(rewardType, id)) return;
    newItems[rewardType].push_back(id);
    PartialSave("newItems");
}

void VZProfile::RemoveFromNewItems(RewardType rewardType, const std::string& id) {
    const auto marks = newItems.find(rewardType);
    if (marks == newItems.end()) return;
    std::erase(marks->second, std::string(id));  // A copy: the id may be an element of that list.
    PartialSave("newItems");
}

bool VZProfile::IsNewItem(RewardType rewardType, const std::string& id) const {
    const auto marks = newItems.find(rewardType);
    return marks != newItems.end() && std::ranges::count(marks->second, id) > 0;
}

// The choice is stored and announced before the backend hears of it. An ID that is neither
// "Facebook" nor in the avatar configuration stays selected here, but no address is sent for it.
void VZProfile::ChangeAvatar(const std::string& newAvatar) {
    if (newAvatar == _currentAvatar) return;
    _currentAvatar = newAvatar;
    PartialSave();
    OnAvatarChanged.Raise();

    if (_currentAvatar == "Facebook") {
        PlayFabManager::Instance()->UpdateAvatarURL(_facebookAvatarURI);
    } else if (const auto* avatar = shell::GameConfig::AvatarConfig().GetAvatar(_currentAvatar)) {
        PlayFabManager::Instance()->UpdateAvatarURL(avatar->AvatarAddress);
    }
}

void VZProfile::SetFacebookAvatarURI(std::string address) {
    _facebookAvatarURI = std::move(address);
    PartialSave();
}

// The default profile is created on first use, so callers always get a profile they can change in
// place.
PublicProfileData& VZProfile::PublicProfile() {
    if (!_publicProfile) _publicProfile = PublicProfileData::DefaultPublicProfile();
    return *_publicProfile;
}

// Replaces the profile in memory only; unlike the other setters here it does not save.
void VZProfile::SetPublicProfile(const PublicProfileData& profile) {
    _publicProfile = profile;
}

}  // namespace player
