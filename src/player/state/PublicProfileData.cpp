/*
 * Changes a player's banner selections and decides where the next fight takes place. The setters
 * share one helper that compares, stores and then notifies, so a listener finds the profile
 * already updated. The stage lookup consults the account, matchmaking and the player's progress in
 * turn and takes the first source that applies. There, scripted, event and dojo stages gain their
 * prefix, while the stored choice and matchmaking's stage are returned as they are.
 */
#include "player/state/PublicProfileData.h"

#include "fight/config/FTUEGames.h"
#include "fight/config/FightModeConfig.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

// Choosing the current id again raises nothing, so a listener that sets the same value back cannot
// start a loop.
void Select(std::string& selection, const std::string& id, engine::Event<std::string>& changed) {
    if (selection == id) return;
    selection = id;
    changed.Raise(id);
}

std::string StageOfDojo(StaffDojo dojo) {
    return PublicProfileData::ToFightStageID(protocol::EnumName(dojo));
}

}  // namespace

std::string PublicProfileData::SelectedAvatarFrame() const {
    return selectedAvatarFrame.empty() ? ToAvatarFrameID(shell::GameConfig::PlayerConfig().defaultAvatarFrame)
                                       : selectedAvatarFrame;
}

void PublicProfileData::SetSelectedBackground(const std::string& id) {
    Select(selectedBackground, id, OnBackgroundSelected);
}

void PublicProfileData::SetSelectedCardBack(const std::string& id) {
    Select(selectedCardBack, id, OnCardBackSelected);
}

void PublicProfileData::SetSelectedQuote(const std::string& id) {
    Select(selectedQuote, id, OnQuoteSelected);
}

void PublicProfileData::SetSelectedTrophy(const std::string& id) {
    Select(selectedTrophy, id, OnTrophySelected);
}

void PublicProfileData::SetSelectedStageRoom(const std::string& id) {
    Select(selectedStageRoom, id, OnStageRoomSelected);
}

void PublicProfileData::SetSelectedAvatarFrame(const std::string& id) {
    Select(selectedAvatarFrame, id, OnAvatarFrameSelected);
}

PublicProfileData PublicProfileData::DefaultPublicProfile() {
    const PlayerConfig& config = shell::GameConfig::PlayerConfig();
    // The fields are written directly, since a fresh object has no listeners to tell. The trophy
    // stays empty and the trophy count 0.
    PublicProfileData profile;
    profile.selectedBackground = ToBannerID(config.defaultBanner);
    profile.selectedCardBack = ToCardBackID(config.defaultCardBack);
    profile.selectedQuote = config.defaultQuote;
    profile.selectedStageRoom = config.defaultFightStage;
    profile.selectedAvatarFrame = ToAvatarFrameID(config.defaultAvatarFrame);
    return profile;
}

std::string PublicProfileData::GetFightStage(bool isEventFight) {
    const PlayerProfile& account = *PlayerProfile::Instance();
    // The number of scenes already played picks the scripted game, so 2 played reads the entry at
    // 2. An empty scripted stage falls through to the rules below.
    if (!account.HasPlayedFtueScenes()) {
        const std::string& scripted = shell::GameConfig::FTUEGames().Games.at(account.PlayedFtueScenes()).FightStage;
        if (!scripted.empty()) return ToFightStageID(scripted);
    }

    auto& match = *matchmaking::MatchmakingManager::Instance();
    if (isEventFight && match.SelectedMode() && match.SelectedMode()->eventConfig) {
        return ToFightStageID(match.SelectedMode()->eventConfig->fightStage);
    }

    VZProfile& progress = *VZProfile::Instance();
    const std::string& chosen = progress.PublicProfile().selectedStageRoom;
    // The dojo's stage replaces an empty choice online as well as offline. Only a stored choice
    // leads on to matchmaking's stage.
    if (chosen.empty()) return StageOfDojo(progress.CurrentDojo());
    return match.PlayingOffline() ? chosen : match.SelectedStage();
}

bool PublicProfileData::IsDefaultFightStage(const std::string& id) {
    // Both sides are full ids, so the id passed in needs its prefix.
    return id == StageOfDojo(StaffDojo::VantorZel) || id == StageOfDojo(StaffDojo::SorelDo);
}

}  // namespace player
