/*
 * Runs the fight scene from set-up to tear-down. InitializeScene builds both fighters, joins them
 * to the HUD, the card selection and the fighting step, and then starts StartFight, which waits
 * for the handshake before the first round. From there events drive the fight: accepted cards,
 * health changes and the end of a fighting step each call back into this class. Two pointers steer
 * most branches: _link is set for an opponent on another device, and _script for a scripted fight.
 */
#include "fight/match/ChampionshipController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "fight/animation/BeltColors.h"
#include "fight/animation/FighterController.h"
#include "fight/config/FightModeConfig.h"
#include "fight/hud/HUDController.h"
#include "fight/opponent/ScriptedFighters.h"
#include "fight/round/FightingStepController.h"
#include "fight/selection/CardsSelectionScreen.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/PublicProfileData.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/GameplayEvents.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace fight {

using matchmaking::MatchmakingManager;

namespace {

constexpr float c_longestPauseSeconds = 10;
// Long enough for the fighters to have come on, so that their first frames are not held up.
constexpr double c_secondsBeforePreparing = 1;

}  // namespace

void ChampionshipController::Awake() {
    tools::TransitionManager::SetEnableBackButton(true);
    // Home has most often compiled it already; a fight entered before it settled, or after memory ran short, has not.
    engine::InvokeAfter(this, c_secondsBeforePreparing, [this] {
        engine::Assets::PrepareTemplates(this, {protocol::EnumName(tools::SceneIdentifier::Settings)});
    });
}

engine::Routine ChampionshipController::InitializeScene() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    const auto* profile = player::PlayerProfile::Instance();
    tools::DisconnectionHandler::SetBlockPopup(true);
    if (profile->HasPlayedFtueScenes()) {
        store::GameplayEvents::FightStartEvent(match->PlayingOffline());
    } else {
        // The number of scenes already played is the index of the next script: 0 picks the first,
        // 1 the second.
        _script = &shell::GameConfig::FTUEGames().Games.at(profile->PlayedFtueScenes());
        _veryFirstFight = profile->PlayedFtueScenes() == 0;
        _ftueBlocker->setVisible(true);
        // Has to be set before LoadStage reads it below.
        Model()->fightStage = player::PublicProfileData::GetFightStage(false);
        emit changed();
    }
    _animationHandler->LoadStage(Model()->fightStage);
    // CreateFighters hands both students to the fighters, so without either of them the opponent
    // is rejected and the scene stops here, with no fighters made.
    if (!match->SelectedStudent() || !match->OpponentStudent()) {
        match->RejectOpponent("a student is missing");
        co_return;
    }

    match->GetCardBacks();
    // The order matters: CreateFighters makes the players that InitializeFighters reads, and that
    // in turn fills _poses, which the fighting step receives. The HUD needs players that are
    // already set up.
    CreateFighters();
    InitializeFighters();
    _hud->RegisterPlayers(*_localPlayer, *_remotePlayer);
    // The last argument is true offline and on the master client, so the other device of an online
    // fight passes false.
    _fightingStep->Setup(*_localPlayer, *_remotePlayer, _poses, !_link || match->IsMasterClient());
    _cardSelection->Init(*_localPlayer, *_remotePlayer, !_script && !IsPractice());
    FollowFighters();

    // A scene that is still setting up takes no touches, and an online opponent may never answer.
    const engine::RoutineHandle start = StartCoroutine(StartFight());
    if (!_link) co_await start;
}

engine::Routine ChampionshipController::StartFight() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    co_await HandShake();
    // Either side may have dropped out during the handshake, so an online fight checks again
    // before it sets its callbacks and starts a round. Offline there is nobody to lose and the
    // check is skipped.
    if (_link && (match->s_appPaused || match->s_disconnectionAlreadyHandled || PlayersNotAvailable())) co_return;

    match->OnOpponentDisconnected = engine::Guard(this, [this] { EndWith(ShowEndScreen(EndScreenType::Winner)); });
    match->OnDisconnectionPopup = engine::Guard(this, [this] { StopGameCycle(); });
    StartRound();
    // OnFightEnter goes out after this routine has ended, not when the round starts.
    co_await _cardSelectionRoutine;
    tools::CallEvent(tools::GameEvents::OnFightEnter, FightEventParams());
}

void ChampionshipController::CreateFighters() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    // Comes first because the player constructors take the link, which stays null against the
    // computer.
    if (!match->PlayingAgainstAI()) _link = new FightLink(this);

    _localPlayer = _script ? new FTUEPlayerController(this, *_localUI, _link, *_script)
                           : new PlayerController(this, *_localUI, _link);
    if (_link) {
        _remotePlayer = new PlayerController(this, *_remoteUI, _link);
    } else if (_script) {
        // The scripted and the random opponent both take the local player, which therefore has to
        // exist by now.
        _remotePlayer = new OpponentFTUEPlayerController(this, *_remoteUI, *_localPlayer, *_script);
    } else {
        _remotePlayer = new RandomPlayerController(this, *_remoteUI, *_localPlayer);
    }
    match->s_localPlayer = _localPlayer;
    match->s_remotePlayer = _remotePlayer;
    _localPlayer->Setup(false, match->SelectedStudent());
    // True marks the opposing side, even when the computer plays it on this device.
    _remotePlayer->Setup(true, match->OpponentStudent());
}

void ChampionshipController::InitializeFighters() {
    const player::StaffState& local = _localPlayer->Student();
    const player::StaffState& remote = _remotePlayer->Student();
    _animationHandler->SetupFighters(player::StaffConfiguration::GetStaff3DFighter(&local),
                                     player::StaffConfiguration::GetStaff3DFighter(&remote));
    // The very first fight shows what the students may become.
    const auto& highestBelt = shell::GameConfig::BeltColors().fightersBeltColorsPerLevel.back();
    _animationHandler->player1Controller()->ChangeBeltColor(_veryFirstFight ? highestBelt : local.GetBeltColor());
    _animationHandler->player2Controller()->ChangeBeltColor(_veryFirstFight ? highestBelt : remote.GetBeltColor());
    _poses = {_animationHandler, local.StaffData(), remote.StaffData()};
    _poses.PlayIdle();
}

void ChampionshipController::FollowFighters() {
    _localPlayer->OnCardsSelected.Subscribe(this, &ChampionshipController::OnLocalAccepted);
    _remotePlayer->OnCardsSelected.Subscribe(this, &ChampionshipController::OnRemoteAccepted);
    for (PlayerController* player : {_localPlayer, _remotePlayer}) {
        // The size of the change is ignored; a change on either side leads to the same check.
        player->OnHealthChanged.Subscribe(this, [this](int) { CheckForKnockOut(); });
    }
    // This closes the loop of the fight: the end of one fighting step starts the next round.
    _fightingStep->OnFightingStepEnded.Subscribe(this, &ChampionshipController::StartRound);
    _fightingStep->OnRoundsNotPlayedCountdown.Subscribe(this, &ChampionshipController::CheckForWinnerOnOutOfCards);
    _fightingStep->FightMoveHandShake = [this] { return FightMoveHandShake(); };
    // The subscriptions below need a link; everything above serves offline fights as well.
    if (!_link) return;

    _link->OnAcceptSelection.Subscribe(this, &ChampionshipController::ReceiveSelection);
    _link->OnDiscardCards.Subscribe(this, &ChampionshipController::ReceiveDiscards);
    _link->OnNoCardsRemaining.Subscribe(this, [this] { _remoteOutOfCards = true; });
}

void ChampionshipController::PostInitialization() {
    shell::AudioManager::Instance()->PlayCrossFade(shell::AudioID::FightingMusic, 0, 1);
    MatchmakingManager::Instance()->NotifyFightSuccessfulyStarted();
}

void ChampionshipController::OnBack() {
    // The same action opens and closes the pause container.
    if (CanPause() && _hud->ActiveSelf()) _pauseContainer->setVisible(!_pauseContainer->isVisible());
}

void ChampionshipController::OpenSettings() {
    tools::OpenPopup(tools::SceneIdentifier::Settings);
}

// The match manager is shared beyond this scene, so the callbacks and player pointers that lead
// back here are cleared. Slow motion is ended in case the scene goes away in the middle of it.
void ChampionshipController::OnDestroy() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    match->OnOpponentDisconnected = {};
    match->OnDisconnectionPopup = {};
    match->s_localPlayer = nullptr;
    match->s_remotePlayer = nullptr;
    FightingStepController::EndSlowMotion();
}

// The decision falls on return, from the real time spent away. Offline, 4 seconds are taken off
// the card selection, while 12 exceed the limit of 10 and forfeit. Online the length does not
// matter: the fight is forfeited if the match has meanwhile gone offline, and otherwise the whole
// time is discounted.
void ChampionshipController::OnApplicationPause(bool paused) {
    if (paused) {
        _pauseStart = engine::Time::RealTime();
        return;
    }
    const auto elapsed = static_cast<float>(engine::Time::RealTime() - _pauseStart);
    if (_link ? MatchmakingManager::Instance()->PlayingOffline() : elapsed > c_longestPauseSeconds) {
        Forfeit();
    } else {
        _cardSelection->DiscountSeconds(elapsed);
    }
}

void ChampionshipController::Forfeit() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    // A fight that is already ending, a scripted one and a practice one are not given up; for them
    // only slow motion is ended.
    if (!_ending && !_script && !IsPractice()) {
        match->LeaveRoom(false);
        // StartFight reads this flag after its handshake, so an online fight given up before then
        // does not start its first round.
        match->s_appPaused = true;
        match->HandleDisconnectionPopUp(false);
    }
    FightingStepController::EndSlowMotion();
}

// A missing student counts as an absent player, just like a lost connection on either side.
bool ChampionshipController::PlayersNotAvailable() const {
    MatchmakingManager* match = MatchmakingManager::Instance();
    return match->SelfDisconnected() || match->OpponentDisconnected() || !match->SelectedStudent() ||
           !match->OpponentStudent();
}

// Without a selected mode this is false.
bool ChampionshipController::IsPractice() const {
    const FightModeConfig* mode = MatchmakingManager::Instance()->SelectedMode();
    return mode && mode->fightMode == FightModeType::TestDeck;
}

tools::GeneralEventParams ChampionshipController::FightEventParams() const {
    const FightModeConfig* mode = MatchmakingManager::Instance()->SelectedMode();
    // The mode may be null here, in which case the event carries TestDeck.
    return tools::FightEventParams(mode ? mode->fightMode : FightModeType::TestDeck, Model()->localStaffID);
}

}  // namespace fight
