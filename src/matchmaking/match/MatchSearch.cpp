/*
 * Searches for an opponent and settles on either another player or the computer. StartMatchmaking
 * runs Connect, which signs the deck and connects; from there the room callbacks subscribed in
 * Awake drive the search through JoinRoom, CreateRoom and TryStartGame. Ordinary searches that
 * time out or fail go to PlayOffline, while a friend fight is called off instead. Both outcomes
 * meet in CompleteSearch, which hands control to the callback given at the start. PlayOffline does
 * nothing until signing has finished, so the TestDeck mode, which signs no deck, marks it ready by
 * hand.
 */
#include <QThreadPool>
#include <future>
#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "fight/config/FightingModes.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/match/RoomFilter.h"
#include "matchmaking/menu/FightingMenuSceneModel.h"
#include "matchmaking/wire/MatchProperties.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomsClient.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/presence/PhotonChatManager.h"
#include "store/analytics/GameplayEvents.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

constexpr int c_expectedPlayer = 2;

/// Unlike the future of std::async, this one can be dropped without waiting for the worker.
std::future<std::optional<SignedDeck>> SignInBackground(std::vector<player::CardState> deck, std::stop_token cancel) {
    // The pool's start takes a copyable function while packaged_task can only be moved, so the
    // task is shared; the lambda also keeps it alive until the worker has run it.
    auto task = std::make_shared<std::packaged_task<std::optional<SignedDeck>()>>(
        [deck = std::move(deck), cancel] { return SignedDeck::Sign(deck, cancel); });
    auto result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

}  // namespace

void MatchmakingManager::Awake() {
    platform::RoomsClient& rooms = Rooms();
    rooms.OnConnectedToMaster.Subscribe(this, [this] { JoinRoom(); });
    rooms.OnJoinRandomFailed.Subscribe(this, [this] { CreateRoom(); });
    rooms.OnJoinRoomFailed.Subscribe(this, [this] { OnSearchFailed(); });
    rooms.OnJoinedRoom.Subscribe(this, [this] { TryStartGame(); });
    rooms.OnPlayerEnteredRoom.Subscribe(this, [this](const platform::RoomPlayer&) { TryStartGame(); });
    rooms.OnPlayerLeftRoom.Subscribe(this, [this](const platform::RoomPlayer&) {
        // During a match this is a disconnection to announce; while still searching, it only fails
        // the search.
        if (_matchUnderWay && !s_matchEnded) {
            HandleDisconnectionPopUp(true);
        } else if (IsSearchingOnline()) {
            spdlog::info("Matchmaking: the other player left before the match was settled");
            OnSearchFailed();
        }
    });
    rooms.OnRoomPropertiesChanged.Subscribe(this, [this] { TryStartGame(); });
    rooms.OnDisconnected.Subscribe(this, [this] { OnDisconnected(); });
    rooms.OnEvent.Subscribe(this, [this](std::uint8_t code, const protocol::RoomValue& content, int sender) {
        OnRemoteEvent(code, content, sender);
    });
}

void MatchmakingManager::StartMatchmaking(Student selectedStaff, const fight::FightModeConfig* selectedMode,
                                          std::function<void()> onMatchReady) {
    // Comes first because it drops _onMatchReady and the signed deck, and stops the routines of an
    // earlier search that could otherwise complete this one.
    CancelMatchmaking();
    _selectedStudent = std::move(selectedStaff);
    _selectedMode = selectedMode;
    _playOffline = IsMode(fight::FightModeType::TestDeck);
    _opponentPlayerStudent.reset();
    _computerDisguise = {};
    _matchUnderWay = false;
    s_matchFound = false;
    s_matchEnded = false;
    s_playerQuit = false;
    _onMatchReady = std::move(onMatchReady);
    OnDisconnectionPopup = {};
    OnOpponentDisconnected = {};
    _connectRoutine = StartCoroutine(Connect());
}

void MatchmakingManager::CancelMatchmaking() {
    store::GameplayEvents::UntrackMatchmakingWaitingTimeEvents();
    // Dropped before disconnecting, so that a disconnection reported afterwards finds nothing to
    // complete.
    _onMatchReady = {};
    Rooms().Disconnect();
    // Only asks the worker to stop; nobody waits for it.
    _cancelSigning.request_stop();
    _connectRoutine.Stop();
    _timeOutRoutine.Stop();
    _signedDeck.reset();
}

engine::Routine MatchmakingManager::Connect() {
    _opponentReady = false;
    _selfDisconnected = false;
    s_appPaused = false;
    s_disconnectionAlreadyHandled = false;
    social::PhotonChatManager::Instance()->ChangeUserStatusFromOnlineToPlaying();

    if (IsMode(fight::FightModeType::TestDeck)) {
        // PlayOffline refuses to run until this is set, and no deck is signed in this mode.
        _encryptionReady = true;
        PlayOffline();
        co_return;
    }
    co_await SetupEncryptedDeck(player::VZProfile::Instance()->GetDeckForMatch(_selectedStudent->id));
    if (progression::MissionsManager::Instance()->IsInFirstChapter()) {
        PlayOffline();
        co_return;
    }
    // The rooms refuse a lapsed token, which days of play or a changed clock leave behind.
    auto renewed = std::make_shared<bool>(false);
    // The flag is shared because this routine can be stopped while the answer is still on its way,
    // and the callback would then write to a frame that is gone.
    player::PlayFabManager::Instance()->RenewRealtimeTokenIfOld([renewed] { *renewed = true; });
    while (!*renewed) {
        co_await engine::NextFrame();
    }
    if (!DeckSigned() || !Rooms().Connect(platform::Device::Instance().ApplicationVersion())) {
        OnSearchFailed();
    }
}

engine::Routine MatchmakingManager::SetupEncryptedDeck(std::vector<player::CardState> deckToEncrypt) {
    _encryptionReady = false;
    // A stop request cannot be taken back, so after CancelMatchmaking a fresh source is needed, or
    // the new signing would start out cancelled.
    _cancelSigning = {};
    auto signing = SignInBackground(deckToEncrypt, _cancelSigning.get_token());
    do {
        // Asking with a zero wait once a frame keeps this thread free while the worker signs.
        co_await engine::NextFrame();
    } while (signing.wait_for(std::chrono::seconds(0)) != std::future_status::ready);

    try {
        _signedDeck = signing.get().value();
        Rooms().SetPlayerProperties(OwnProperties(*_selectedStudent, deckToEncrypt, *_signedDeck));
    } catch (const std::runtime_error& error) {
        spdlog::error("Matchmaking: {}", error.what());
    }
    // Set after a logged signing error too, so that the search can still fall back on the
    // computer.
    _encryptionReady = true;
}

void MatchmakingManager::JoinRoom() {
    if (!IsSearchingOnline()) {
        return;
    }
    if (IsMode(fight::FightModeType::FriendFight) && !s_RoomName.empty()) {
        // Either friend may arrive first, and whoever does creates the room.
        Rooms().JoinOrCreateRoom(s_RoomName, c_expectedPlayer);
        return;
    }
    const auto& league = shell::GameConfig::FightingModes().FindLeague(player::VZProfile::Instance()->Medals());
    Rooms().JoinRandomRoom(protocol::EnumName(_selectedMode->fightMode),
                           GetRoomFilter(_selectedMode->fightMode, league, _selectedStudent->NaturalLevel()),
                           c_expectedPlayer);
}

void MatchmakingManager::CreateRoom() {
    if (!IsSearchingOnline()) {
        return;
    }
    Rooms().CreateRoom(protocol::EnumName(_selectedMode->fightMode), c_expectedPlayer,
                       {{c_medalsFilterName, player::VZProfile::Instance()->Medals()},
                        {c_studentBeltFilterName, _selectedStudent->NaturalLevel()}});
    store::GameplayEvents::TrackMatchmakingWaitingTimeEvents();
    // Only the creator of a random room runs a time-out; a friend fight goes through
    // JoinOrCreateRoom and waits without one.
    _timeOutRoutine = StartCoroutine(TimeOut());
}

engine::Routine MatchmakingManager::TimeOut() {
    co_await engine::Seconds(static_cast<float>(_selectedMode->searchTimeout));
    spdlog::info("Matchmaking: Starting AI game due to timeout");
    FallBackOnComputer();
}

void MatchmakingManager::FallBackOnComputer() {
    store::GameplayEvents::UntrackMatchmakingWaitingTimeEvents();
    store::GameplayEvents::MatchedAIEvent();
    PlayOffline();
}

void MatchmakingManager::PlayOffline() {
    if (!_encryptionReady) {
        return;
    }
    // Set before disconnecting, since OnDisconnected tells by it a deliberate switch to the
    // computer from a lost connection.
    _playOffline = true;
    _opponentReady = true;
    if (Rooms().IsConnected()) {
        Rooms().Disconnect();  // OnDisconnected completes the search.
    } else {
        CompleteSearch();
    }
    // When a failed search rather than the timer led here, the timer would otherwise still run out
    // and fall back again.
    _timeOutRoutine.Stop();
}

// Runs on joining, on the other's arrival and on each change of room properties, and returns
// quietly until all conditions hold together.
void MatchmakingManager::TryStartGame() {
    if (!IsSearchingOnline() || !DeckSigned() || Rooms().PlayerCount() != c_expectedPlayer) {
        return;
    }
    // Anybody who knows the two ids can name a friend fight's room.
    if (IsMode(fight::FightModeType::FriendFight) && !friendOpponentID.empty() &&
        Rooms().OtherPlayer()->userId != friendOpponentID) {
        spdlog::warn("Matchmaking: somebody other than the friend is in the room");
        return;
    }
    // The room's creator settles the match by choosing its stage. Until then its time-out may still send it to the
    // computer, and this side must not start a fight that the other never joins.
    if (!IsMasterClient() && std::holds_alternative<std::monostate>(Rooms().RoomProperty(c_stageProperty))) {
        return;
    }
    const PublishedPlayer opponent = OtherPlayer();
    _opponentPlayerStudent = opponent.Student();
    if (!_opponentPlayerStudent) {
        // No fight can be set up against a student that we cannot show, so such a peer goes the way of a forged card.
        CancelMatchmaking();
        RejectOpponent("it named a student or a skin that the catalogue lacks");
        return;
    }
    // From here the opponent is settled, and a late time-out must not replace them with the
    // computer.
    _timeOutRoutine.Stop();
    store::GameplayEvents::UntrackMatchmakingWaitingTimeEvents();
    store::GameplayEvents::MatchedPlayerEvent();

    s_opponentTrophy = opponent.Trophy();
    s_opponentTrophyAmount = opponent.TrophyAmount();
    _opponentDeck = opponent.Deck();
    _roundHandShakes = 0;
    _moveHandShakes = 0;
    _requestedCards.reset();
    if (IsMasterClient()) {
        // Writing the stage also changes the room's properties, which brings the waiting side
        // through its own TryStartGame.
        ChooseStage(opponent.Stage());
    }
    CompleteSearch();
}

// A stage that a player chose beats a default one; between equals, chance decides.
void MatchmakingManager::ChooseStage(const std::string& other) {
    const std::string& own = player::VZProfile::Instance()->PublicProfile().SelectedStageRoom();
    const bool ownIsDefault = player::PublicProfileData::IsDefaultFightStage(own);
    const bool otherIsDefault = other.empty() || player::PublicProfileData::IsDefaultFightStage(other);
    // If exactly one side chose, the other's being default decides: own chosen and theirs default
    // gives true, the reverse false.
    const bool takeOwn = ownIsDefault == otherIsDefault ? engine::Random::Value() > 0.5f : otherIsDefault;
    // An empty name from the other never wins, even when the draw went its way.
    Rooms().SetRoomProperty(c_stageProperty, takeOwn || other.empty() ? own : other);
}

void MatchmakingManager::CompleteSearch() {
    // Taking the callback out makes completion happen once per search, however many events lead
    // here.
    if (const auto onMatchReady = std::exchange(_onMatchReady, {})) {
        // Set before the callback, so that code it runs already finds the match under way.
        _matchUnderWay = true;
        onMatchReady();
        s_matchFound = true;
    }
}

void MatchmakingManager::OnDisconnected() {
    // The order matters: PlayOffline disconnects on purpose and must complete the search, not fail
    // it. During a match, a loss is announced only if the match has neither ended nor been quit.
    if (_playOffline) {
        CompleteSearch();
    } else if (IsSearchingOnline()) {
        OnSearchFailed();
    } else if (_matchUnderWay && !s_matchEnded && !s_playerQuit) {
        HandleDisconnectionPopUp(false);
    }
}

void MatchmakingManager::OnSearchFailed() {
    spdlog::warn("Matchmaking: no room could be reached");
    if (!IsMode(fight::FightModeType::FriendFight)) {
        FallBackOnComputer();
        return;
    }
    CancelMatchmaking();
    // Needs friendOpponentID, which CancelMatchmaking leaves in place, to tell the friend.
    CancelChallenge();
    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::FightingMenu);
    tools::OpenPopup(
        tools::SceneIdentifier::NotificationPopUp,
        shell::MasterPopupSceneModel(tools::Text("Common.Attention"), tools::Text("Message.FriendFightFailed")),
        {.queueOnWorking = true});
}

void MatchmakingManager::EnterFriendFight(const std::string& challenger, const std::string& challenged,
                                          bool challengerIsMe) {
    // Static because the menu model holds a pointer to it beyond this call.
    static const fight::FightModeConfig friendFight = fight::FightModeConfig::ForFriendFight();
    FightingMenuSceneModel menu;
    menu.preSelectedFightMode = &friendFight;
    // A challenge is accepted wherever the player is, so closing the menu must lead to a lobby screen. Leaving a
    // finished fight for it leaves its room too, and so the friend's room is named only after that.
    tools::OpenPopup(tools::SceneIdentifier::FightingMenu, std::move(menu),
                     {.useTransitionOverlay = true, .queueOnWorking = true, .overLobby = true});
    friendOpponentID = challengerIsMe ? challenged : challenger;
    // The challenger always comes first, so both sides build the same name: when a challenges b,
    // each gets a_b.
    s_RoomName = challenger + "_" + challenged;
}

void MatchmakingManager::CancelFriendFight() {
    s_RoomName.clear();
    friendOpponentID.clear();
}

void MatchmakingManager::CancelChallenge() {
    auto* chat = social::PhotonChatManager::Instance();
    if (!friendOpponentID.empty()) {
        // Sent before CancelFriendFight clears the id that it goes to.
        chat->SendPrivateMessage(friendOpponentID, social::PhotonChatMessageType::ChallengeCancelled);
    }
    CancelFriendFight();
    chat->ChangeUserStatusFromPlayingToOnline();
}

}  // namespace matchmaking
