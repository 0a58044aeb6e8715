// The part of ChampionshipController that starts each round and keeps the two sides in step.

#include <algorithm>
#include <spdlog/spdlog.h>

#include "fight/config/FTUEGames.h"
#include "fight/fighters/PlayerController.h"
#include "fight/match/ChampionshipController.h"
#include "fight/round/FightingStepController.h"
#include "fight/selection/CardsSelectionScreen.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/backend/PlayFabManager.h"

namespace fight {

using matchmaking::MatchmakingManager;

// The handle is kept so that StopCardSelectionStep can break off the round at whatever point it is
// waiting.
void ChampionshipController::StartRound() {
    if (_roundsOver || (_link && PlayersNotAvailable())) return;
    _cardSelectionRoutine = StartCoroutine(ToCardSelection());
}

// One round up to the choice of cards: reset the state of both sides, deal, then either end the
// fight or show the hand. The launch comes later, from TryToLaunch, once both sides have accepted.
engine::Routine ChampionshipController::ToCardSelection() {
    if (_script && !_link) {
        player::PlayFabManager::IsBackendAvailable(
            {}, engine::Guard(this, [] { MatchmakingManager::Instance()->HandleDisconnectionPopUp(false); }));
    }
    StartWaiting();
    // Written through the Qt property rather than the field, so that changed() is emitted and QML
    // sees the new number. The first round is 1.
    setProperty("round", _currentRound + 1);
    // With blockInputUntilRound at 2, the blocker is left alone in rounds 1 and 2 and hidden from
    // round 3 on.
    if (_script && _currentRound > _script->blockInputUntilRound) _ftueBlocker->setVisible(false);
    _poses.PlayIdle();
    // Set before the first wait, since ReceiveSelection ignores cards while no acceptance is due
    // and the opponent's may come while the hand is still being dealt.
    _localAcceptDue = _remoteAcceptDue = true;

    // Offline this device runs the opponent itself and can see its deck run out. Online it only
    // mirrors the opponent.
    if (!_link) {
        _remotePlayer->Rules().IncrementEnergyPerTurn();
        _remoteOutOfCards = _remotePlayer->RemainingCards() == 0;
    } else {
        _remotePlayer->Rules().StartMirroredRound();
    }
    // Online, the round's hand-shake follows the other side's word that it has run out, so that both devices end the
    // fight at this very point.
    if (_link || !_remoteOutOfCards) co_await _cardSelection->DealHand();
    StopWaiting();
    if (_remoteOutOfCards || _localPlayer->RemainingCards() == 0) {
        CheckForWinnerOnOutOfCards();
    } else {
        co_await _cardSelection->Display();
    }
}

// Offline the computer chooses only now, after the player, and the launch is left to
// OnRemoteAccepted. Online either side may be first, so the launch is tried here too.
void ChampionshipController::OnLocalAccepted() {
    _localAcceptDue = false;
    _waitingForOtherPlayerMove->setVisible(_remoteAcceptDue);
    if (_link) {
        TryToLaunch();
    } else {
        _remotePlayer->AcceptSelection();
    }
}

void ChampionshipController::OnRemoteAccepted() {
    _remoteAcceptDue = false;
    TryToLaunch();
}

// Only stores the cards; ReceiveDiscards applies them. Cards that fail the check leave no discards
// due, so discards arriving after them are ignored.
void ChampionshipController::ReceiveSelection(const FightLink::Cards& cards) {
    if (!_remoteAcceptDue || _remoteDiscardsDue) {
        spdlog::warn("Ignored a second selection of the opponent in round {}", _currentRound);
        return;
    }
    if (!CheckOpponentCards(cards, _remotePlayer->Rules().Config().CardsToSelectPerTurn)) return;
    // Its discards follow at once, and the energy that they gave it may be what pays for the selection.
    _remoteSelection = cards;
    _remoteDiscardsDue = true;
}

// Discards without a stored selection are dropped. The flag falls even if the cards are then
// refused, which also releases EndByCards from its wait. After a refusal _remoteAcceptDue stays
// set, so the round does not launch.
void ChampionshipController::ReceiveDiscards(const FightLink::Cards& cards) {
    if (!std::exchange(_remoteDiscardsDue, false)) return;
    if (!CheckOpponentCards(cards, _remotePlayer->Rules().Config().CardsToDrawPerTurn)) return;
    if (!_remotePlayer->Rules().MirrorSelection(std::exchange(_remoteSelection, {}), cards)) {
        MatchmakingManager::Instance()->RejectOpponent("it chose cards that cost more than its energy");
        return;
    }
    OnRemoteAccepted();
}

// Exactly the permitted number passes. After false the caller must return without using the cards.
bool ChampionshipController::CheckOpponentCards(const FightLink::Cards& cards, int most) {
    if (std::ssize(cards) > most) {
        MatchmakingManager::Instance()->RejectOpponent("it showed more cards than the rules allow");
        return false;
    }
    return MatchmakingManager::Instance()->VerifyCardsPlayed(cards, false);
}

// Both acceptances lead here, and the later one launches. _roundsOver stops an acceptance that
// comes after the end has begun.
void ChampionshipController::TryToLaunch() {
    if (_localAcceptDue || _remoteAcceptDue || _roundsOver) return;
    StopWaiting();
    _fightingStep->LaunchFight(_currentRound);
}

// The own signal goes out before the wait; if each side waited first, neither would ever go on.
// HandShakeSafeCheckConditions is the second way out, so returning does not prove that the
// opponent is ready.
engine::Routine ChampionshipController::HandShake() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    match->NotifyReady();
    StartWaiting();
    co_await engine::Until([match] { return match->OpponentReady() || match->HandShakeSafeCheckConditions(); });
    StopWaiting();
}

// Works as HandShake does, but with a signal of its own, which is consumed only after the wait
// that reads it.
engine::Routine ChampionshipController::FightMoveHandShake() {
    MatchmakingManager* match = MatchmakingManager::Instance();
    match->NotifyFightMoveReady();
    StartWaiting();
    _poses.PlayIdle();
    co_await engine::Until(
        [match] { return match->OpponentReadyForFightMove() || match->HandShakeSafeCheckConditions(); });
    StopWaiting();
    match->ConsumeFightMoveReady();
}

// The delay keeps short waits silent: one of 0.4 s shows nothing, one of 3 s shows the notice for
// its last 2 s.
engine::Routine ChampionshipController::WaitingTooMuch() {
    co_await engine::RealSeconds(1);
    _waitingForOtherPlayerMove->setVisible(true);
}

// Stops the earlier timer first, so that a single one runs and the second is counted afresh.
void ChampionshipController::StartWaiting() {
    _waitingTooMuch.Stop();
    _waitingTooMuch = StartCoroutine(WaitingTooMuch());
}

// The timer has to stop as well, or it would bring the notice back after it was hidden.
void ChampionshipController::StopWaiting() {
    _waitingTooMuch.Stop();
    _waitingForOtherPlayerMove->setVisible(false);
}

// _roundsOver is never cleared again: from here on StartRound and TryToLaunch do nothing.
void ChampionshipController::StopCardSelectionStep() {
    _roundsOver = true;
    _cardSelectionRoutine.Stop();
    StopWaiting();
    _cardSelection->StopStep();
}

// Once an end has begun this must keep out, because ShowEndScreenUIRoutine stops the fighting step
// itself and waits for it.
void ChampionshipController::StopGameCycle() {
    if (_ending) return;
    StopCardSelectionStep();
    StartCoroutine(_fightingStep->StopStep());
}

}  // namespace fight
