/*
 * Holds the state of the current match and answers questions about it: who the opponent is, what
 * they show, and whether they are gone. Online, the answers come from what the other player
 * published in the room; offline, from a computer student who is drawn once and given a drawn
 * name, avatar and frame. LeaveRoom is the ordinary way out and resets what a match leaves behind.
 * HandleDisconnectionPopUp is the abrupt one: it disconnects at once, and what follows waits until
 * the player has acknowledged the notice.
 */
#include "matchmaking/match/MatchmakingManager.h"

#include <algorithm>
#include <span>
#include <spdlog/spdlog.h>

#include "building/scene/BuildingSceneModel.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tween.h"
#include "fight/cards/CardConfig.h"
#include "fight/config/FTUEGames.h"
#include "fight/config/FightModeConfig.h"
#include "fight/fighters/PlayerController.h"
#include "matchmaking/match/ComputerOpponent.h"
#include "matchmaking/wire/MatchProperties.h"
#include "platform/rooms/RoomsClient.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "shell/home/HomeScreenSceneController.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/avatar/AvatarConfig.h"
#include "store/analytics/GameplayEvents.h"
#include "tools/names/BadWordFilter.h"
#include "tools/names/FakeNameGenerator.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

const std::string& AnyOf(std::span<const std::string> choices) {
    // Needs at least one choice, so callers check for an empty list first. The upper bound is
    // exclusive: 3 choices draw 0 to 2.
    return choices[engine::Random::Range(0, static_cast<int>(choices.size()))];
}

/// The opponent of the scripted fight that comes next; empty when it may be anybody.
std::string ScriptedOpponentID() {
    const auto* profile = player::PlayerProfile::Instance();
    if (profile->HasPlayedFtueScenes()) {
        return {};
    }
    // The number of scenes already played is the index of the next: after 2, entry 2 describes the
    // third.
    const std::string& id = shell::GameConfig::FTUEGames().Games.at(profile->PlayedFtueScenes()).OpponentStaff;
    return id == "Any" ? "" : id;
}

void OpenLobbyScene() {
    // Killed before the reset, or a tween still driving the time scale would write over it.
    engine::Tween::KillById("SlowMo");
    engine::Time::SetTimeScale(1);
    // Queued, or a transition under way would leave the player in a match that no longer exists.
    if (shell::HomeScreenSceneController::LastSeenWasMainAccessScene()) {
        tools::OpenMainScene(tools::SceneIdentifier::MainAccessScene, {}, {.queueOnWorking = true});
    } else {
        tools::OpenMainScene(tools::SceneIdentifier::BuildingScene,
                             building::BuildingSceneModel(player::VZProfile::Instance()->CurrentDojo()),
                             {.queueOnWorking = true});
    }
}

// A player who has not chosen a name yet has only the placeholder, which beside the student who fights for them would
// read as that student's name; their plate names the student instead, as the story does.
std::string OwnNameBeside(const player::StaffState* fighting) {
    const std::string name = player::PlayFabManager::Instance()->DisplayName();
    const player::StaffData* student = fighting ? fighting->StaffData() : nullptr;
    if (name != player::PlayFabManager::c_NonLoggedPlayerName() || !student) return name;
    return player::StaffConfiguration::GetStaffName(*student);
}

}  // namespace

MatchmakingManager::~MatchmakingManager() {
    // The signing worker is not waited for; it is only told to give up.
    _cancelSigning.request_stop();
}

platform::RoomsClient& MatchmakingManager::Rooms() {
    return platform::RoomsClient::Instance();
}

bool MatchmakingManager::IsMode(fight::FightModeType type) const {
    // Without a selected mode, which ForceInitialStudents does not set, this matches no type.
    return _selectedMode && _selectedMode->fightMode == type;
}

bool MatchmakingManager::IsCurrentModePracticeOrFriendFight() const {
    return IsMode(fight::FightModeType::TestDeck) || IsMode(fight::FightModeType::FriendFight);
}

bool MatchmakingManager::PlayingOffline() const {
    // A connection that is down or not yet ready counts as offline too, so Send falls silent and
    // GetBasicPlayerData describes a computer opponent.
    return _playOffline || !Rooms().IsConnectedAndReady();
}

bool MatchmakingManager::IsMasterClient() const {
    return Rooms().IsMasterClient();
}

bool MatchmakingManager::OpponentDisconnected() const {
    // Losing the own connection is not reported here: PlayingOffline is then true and rules it
    // out.
    return !Rooms().OtherPlayer() && !PlayingOffline() && !IsMode(fight::FightModeType::TestDeck) &&
           player::PlayerProfile::Instance()->HasPlayedFtueScenes();
}

std::string MatchmakingManager::SelectedStage() const {
    return KnownStage(Rooms().RoomProperty(c_stageProperty));
}

PublishedPlayer MatchmakingManager::OtherPlayer() {
    const platform::RoomPlayer* other = Rooms().OtherPlayer();
    // With nobody else in the room callers get a default-constructed record, so they need no null
    // check.
    return other ? PublishedPlayer(other->properties) : PublishedPlayer();
}

MatchmakingManager::Student MatchmakingManager::OpponentStudent() {
    // The scripted opponent outranks one already picked, and is built anew on each call.
    if (const std::string scripted = ScriptedOpponentID(); !scripted.empty()) {
        return std::make_shared<player::StaffState>(scripted, 0, true);
    }
    if (_playOffline && !_opponentPlayerStudent) {
        const player::StaffData& picked = PickComputerStudent(
            shell::GameConfig::StaffConfig().StaffList,
            _selectedMode ? _selectedMode->staffFilter.dojoFilter : player::StaffDojo::None, _selectedStudent->id,
            [](const std::string& id) { return player::VZProfile::Instance()->IsStaffOwned(id); });
        // Kept, so that later calls return the same student until a new search or LeaveRoom clears
        // it. It takes the level of the player's own: a level 4 student meets a level 4 opponent.
        _opponentPlayerStudent = std::make_shared<player::StaffState>(picked.id, _selectedStudent->level, true);
    }
    return _opponentPlayerStudent;
}

social::BasicPlayerData MatchmakingManager::GetBasicPlayerData(bool local) {
    auto* profile = player::VZProfile::Instance();
    if (!local && !PlayingOffline()) {
        social::BasicPlayerData opponent = OtherPlayer().Summary();
        if (!profile->ShowBadWords()) {
            opponent.playerName = tools::BadWordFilter::Instance()->ReplaceBadWord(opponent.playerName, false);
        }
        return opponent;
    }

    social::BasicPlayerData summary;
    summary.avatarURL = player::PlayFabManager::Instance()->AvatarURL();
    summary.avatarFrame = profile->PublicProfile().SelectedAvatarFrame();
    summary.playerName = OwnNameBeside(_selectedStudent.get());
    summary.medals = profile->Medals();
    if (!local) {
        // The computer keeps the player's medals, as the disguise replaces only name, avatar and
        // frame.
        DisguiseAsComputer(summary);
    }
    return summary;
}

void MatchmakingManager::DisguiseAsComputer(social::BasicPlayerData& summary) {
    // Drawn once a match, so that the versus screen and the fight show the same opponent.
    if (_computerDisguise.playerName.empty()) {
        _computerDisguise = DrawComputerDisguise(summary);
    }
    summary.playerName = _computerDisguise.playerName;
    summary.avatarURL = _computerDisguise.avatarURL;
    summary.avatarFrame = _computerDisguise.avatarFrame;
}

social::BasicPlayerData MatchmakingManager::DrawComputerDisguise(const social::BasicPlayerData& own) {
    social::BasicPlayerData disguise = own;
    disguise.playerName = _selectedMode && !IsMode(fight::FightModeType::TestDeck)
                              ? tools::FakeNameGenerator::CreateFakeName()
                              : player::PlayFabManager::c_NonLoggedPlayerName();

    const auto* profile = player::VZProfile::Instance();
    // The first avatar is the player's own social picture; the player's own face is never the computer's.
    std::vector<std::string> others;
    // The minimum guards the empty list, where an offset of 1 would lie outside the span; with 3
    // avatars the last 2 are considered.
    for (const std::string& id :
         std::span(profile->AvatarsOwned).subspan(std::min<size_t>(1, profile->AvatarsOwned.size()))) {
        const auto* avatar = shell::GameConfig::AvatarConfig().GetAvatar(id);
        if (avatar && avatar->AvatarAddress != own.avatarURL) others.push_back(avatar->AvatarAddress);
    }
    if (!others.empty()) {
        disguise.avatarURL = AnyOf(others);
    } else if (const Student opponent = OpponentStudent()) {
        disguise.avatarURL = player::StaffConfiguration::GetStaffImageMediumAddress(opponent->id);
    }
    if (!profile->ownedAvatarFrames.empty()) {
        disguise.avatarFrame = AnyOf(profile->ownedAvatarFrames);
    }
    return disguise;
}

void MatchmakingManager::GetCardBacks() {
    auto* profile = player::VZProfile::Instance();
    s_LocalCardBack = profile->PublicProfile().SelectedCardBack();
    if (!PlayingOffline() && !OpponentDisconnected()) {
        s_OpponentCardBack = OtherPlayer().CardBack();
    } else {
        // The computer borrows a back from the player's collection, or the player's selected one
        // if that is empty.
        s_OpponentCardBack = profile->ownedCardBacks.empty() ? s_LocalCardBack : AnyOf(profile->ownedCardBacks);
    }
}

int MatchmakingManager::GetCardsAmount(fight::CardType cardType, bool isLocalPlayer) const {
    if (!PlayingOffline()) {
        // Online the counts are those each player published; offline they are counted from the
        // fighters' decks, and are 0 until the fighters exist.
        return (isLocalPlayer ? PublishedPlayer(Rooms().LocalPlayer().properties) : OtherPlayer()).CardCount(cardType);
    }
    const fight::PlayerController* fighter = isLocalPlayer ? s_localPlayer : s_remotePlayer;
    if (!fighter) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(fighter->LocalDeck(), [&](const player::CardState& card) {
        const fight::CardData* data = shell::GameConfig::CardsConfig().Find(card.cardID);
        return data && data->cardType == cardType;
    }));
}

void MatchmakingManager::ForceInitialStudents() {
    _selectedStudent = std::make_shared<player::StaffState>(player::StaffConfiguration::c_starterStudent, 0, true);
    // This skips the search, so the flags that it would have set are set here; with
    // _matchUnderWay, LeaveRoom treats the fight like one that was found.
    _playOffline = true;
    _opponentReady = true;
    _matchUnderWay = true;
    protocol::RoomProperties counts;
    AddCardsCountToProperties(counts, player::VZProfile::Instance()->GetDeckForMatch(_selectedStudent->id));
    Rooms().SetPlayerProperties(counts);
}

void MatchmakingManager::LeaveRoom(bool goToBuilding) {
    // Must precede the reset of s_matchEnded below, which it reads. Clearing the flag here reports
    // a cancelled fight once, and keeps the disconnection that follows from being taken for a lost
    // connection.
    if (std::exchange(_matchUnderWay, false) && !s_matchEnded) {
        store::GameplayEvents::FightCanceledEvent();
    }
    _opponentPlayerStudent.reset();
    s_opponentTrophy.clear();
    s_opponentTrophyAmount = 0;
    _encryptionReady = false;
    s_matchEnded = false;
    _computerDisguise = {};
    CancelFriendFight();
    CancelMatchmaking();
    if (goToBuilding) {
        OpenLobbyScene();
    }
}

void MatchmakingManager::HandleDisconnectionPopUp(bool isOpponent) {
    // Disconnecting below can bring OnDisconnected back here as the own side's loss; the first
    // cause wins until the next Connect clears the flag.
    if (std::exchange(s_disconnectionAlreadyHandled, true)) {
        return;
    }
    Rooms().Disconnect();
    _selfDisconnected = _selfDisconnected || !isOpponent;

    // After the own side's loss the player leaves the room in any case. When the opponent is gone,
    // the fight's hook takes over if there is one; without it the player leaves, except after the
    // match has ended, when the notice just closes.
    const auto acknowledge = [this, isOpponent] {
        if (isOpponent && OnOpponentDisconnected) {
            player::RunIfSet(
                std::function(OnOpponentDisconnected));  // A copy: the fight clears the hook from inside it.
        } else if (!isOpponent || !s_matchEnded) {
            LeaveRoomAndGoToBuilding();
        }
    };
    shell::MasterPopupSceneModel notice(
        tools::Text("Common.Attention"),
        tools::Text(isOpponent ? "Message.OpponentDisconnected" : "Message.LostConnection"), acknowledge, acknowledge);
    notice.pivot = "Mid";
    player::RunIfSet(std::function(OnDisconnectionPopup));
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

void MatchmakingManager::RejectOpponent(const std::string& reason) {
    spdlog::warn("Matchmaking: the opponent is rejected: {}", reason);
    // A rejected opponent is handled exactly like one who left, so the player sees the same notice
    // and the fight's hook still runs.
    HandleDisconnectionPopUp(true);
}

}  // namespace matchmaking
