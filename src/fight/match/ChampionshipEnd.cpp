// The part of ChampionshipController that ends the fight and leads on from it.

#include "engine/animator/Animator.h"
#include "engine/assets/Assets.h"
#include "fight/config/FightModeConfig.h"
#include "fight/fighters/PlayerController.h"
#include "fight/hud/HUDController.h"
#include "fight/hud/PlayerUIController.h"
#include "fight/match/ChampionshipController.h"
#include "fight/match/FightOutcome.h"
#include "fight/match/FightSettlement.h"
#include "fight/match/FirstFightEnding.h"
#include "fight/round/FightingStepController.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "progression/statistics/StatisticManager.h"
#include "store/analytics/GameplayEvents.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace fight {

using matchmaking::MatchmakingManager;
using tools::GameEvents;

namespace {

// Seconds for each card left: RunCardsToHealth takes 0.3 s for 3 cards and 0.8 s for 8.
constexpr double c_secondsPerCardToHealth = 0.1;

// The check for 0 must come before the count is raised: the statistics are cleared just once, at
// the end of the first scripted fight, and later ones leave them alone.
void CountFirstTimeFight() {
    auto* profile = player::PlayerProfile::Instance();
    if (profile->PlayedFtueScenes() == 0) profile->StatisticsManager().ClearStatistics();
    profile->SetPlayedFtueScenes(profile->PlayedFtueScenes() + 1);
    profile->PartialSave("_playedFtueScenes");
}

void ReportResult(EndScreenType result, bool offline) {
    switch (result) {
        case EndScreenType::Winner: return store::GameplayEvents::FightWonEvent(offline);
        case EndScreenType::Loser: return store::GameplayEvents::FightLoseEvent(offline);
        case EndScreenType::Draw: return store::GameplayEvents::FightDrawEvent(offline);
    }
}

}  // namespace

// Does nothing while both fighters stand, so it can be called after any change of health.
void ChampionshipController::CheckForKnockOut() {
    if (ResultByKnockOut(_localPlayer->Rules(), _remotePlayer->Rules())) EndWith(EndByKnockOut());
}

void ChampionshipController::CheckForWinnerOnOutOfCards() {
    EndWith(EndByCards());
}

// The exchange sets the flag and tells whether it was set before, so one end at most gets through.
// The end runs as a routine of its own: CheckForWinnerOnOutOfCards is called from inside the card
// selection routine, which is stopped here and must not take the end down with it.
void ChampionshipController::EndWith(engine::Routine end) {
    if (std::exchange(_ending, true)) return;
    StopCardSelectionStep();
    StartCoroutine(std::move(end));
}

// The result is worked out again after the frame, since a win seen by CheckForKnockOut may have
// become a draw. It is dereferenced without a check because this routine starts only when a
// fighter is down.
engine::Routine ChampionshipController::EndByKnockOut() {
    co_await engine::EndOfFrame();  // The other fighter may yet fall to the same pair of cards.
    for (const PlayerController* player : {_localPlayer, _remotePlayer}) {
        if (player->Rules().KnockedOut()) _poses.KnockOut(!player->IsRemote());
    }
    co_await ShowEndScreen(*ResultByKnockOut(_localPlayer->Rules(), _remotePlayer->Rules()));
}

// No wait takes place unless ReceiveSelection has left discards due. They may still be mirrored
// here, as _roundsOver is already set and keeps TryToLaunch from starting another fight.
engine::Routine ChampionshipController::EndByCards() {
    // The opponent's discards travel behind its selection, and they lower its score.
    co_await engine::Until(
        [this] { return !_remoteDiscardsDue || MatchmakingManager::Instance()->HandShakeSafeCheckConditions(); });
    // Must come before the cards run into health. ResultByCards adds the cards itself, so
    // afterwards they would count twice; the settlement likewise takes its stars from the health
    // without them.
    HandleEndGame(ResultByCards(_localPlayer->Rules(), _localPlayer->RemainingCards(), _remotePlayer->Rules(),
                                _remotePlayer->RemainingCards()));
    // Both sides count at the same time, and the end screen waits for the longer count.
    const engine::RoutineHandle remoteCount = StartCoroutine(RunCardsToHealth(_remotePlayer));
    co_await RunCardsToHealth(_localPlayer);
    co_await remoteCount;
    co_await ShowEndScreenUIRoutine();
}

engine::Routine ChampionshipController::ShowEndScreen(EndScreenType result) {
    HandleEndGame(result);
    co_await ShowEndScreenUIRoutine();
}

// Fixes the result and books it. The disconnection handler goes first, so that an opponent who
// leaves from here on can no longer affect the fight. _endScreenType has to be set before
// changed() is emitted, because QML then reads ResultName.
void ChampionshipController::HandleEndGame(EndScreenType result) {
    MatchmakingManager* match = MatchmakingManager::Instance();
    match->OnOpponentDisconnected = {};
    _endScreenType = result;
    emit changed();

    // A scripted fight raises the events even if it counts as practice. A draw raises OnFightEnd
    // alone.
    if (_script || !IsPractice()) {
        tools::CallEvent(GameEvents::OnFightEnd, FightEventParams());
        if (result == EndScreenType::Winner) tools::CallEvent(GameEvents::OnFightWon, FightEventParams());
        if (result == EndScreenType::Loser) tools::CallEvent(GameEvents::OnFightLost, FightEventParams());
    }
    // Without a settlement the very first fight pays nothing here, and OpenTally takes the null
    // pointer as its sign to tell the story instead.
    if (!_veryFirstFight) {
        match->s_matchEnded = true;
        _settlement = new FightSettlement(this, result, *match->SelectedMode(), *_localPlayer, *_remotePlayer);
    }
    if (_script) CountFirstTimeFight();
}

// With 3 cards the deck counter shows 2, 1 and 0 while the health rises by CardHealthMultiplyer
// each time. The sparks get the same total time and are awaited last, so that they can finish.
engine::Routine ChampionshipController::RunCardsToHealth(PlayerController* player) {
    const int cards = player->RemainingCards();
    if (cards == 0) co_return;
    const engine::RoutineHandle sparks =
        player->PlayerUI().RunCardsToHealth(static_cast<float>(cards * c_secondsPerCardToHealth));
    for (int left = cards - 1; left >= 0; --left) {
        co_await engine::Seconds(c_secondsPerCardToHealth);
        player->Rules().ModifyHealth(player->Rules().Config().CardHealthMultiplyer);
        player->PlayerUI().UpdateDeckCounter(left);
    }
    co_await sparks;
}

// The fighting step is stopped before its feedback is hidden, and the hand-shake then lets both
// devices reach the end screen together. _endScreenType must be set by now.
engine::Routine ChampionshipController::ShowEndScreenUIRoutine() {
    _ftueBlocker->setVisible(false);
    co_await _fightingStep->StopStep();
    _fightingStep->HideUIFeedback();
    co_await FightMoveHandShake();

    _resultsBlackScreen->SetActive(true);
    _resultsBlackScreen->Play("ResultsScreen");
    // The HUD, the pause menu and the poses change only from the half-way point, when the stage is
    // covered; any sooner the player would see them jump.
    co_await engine::Until([this] { return _resultsBlackScreen->NormalizedTime() >= 0.5f; });
    _hud->SetActive(false);
    _pauseContainer->setVisible(false);
    _poses.PlayEnding(*_endScreenType);
    // Compiled while the stage is black, where its frame goes unseen, so that the tap on the end screen need not wait.
    engine::Assets::PrepareTemplates(this, {protocol::EnumName(tools::SceneIdentifier::FightingTally)});
    co_await engine::Until([this] { return _resultsBlackScreen->NormalizedTime() >= 0.95f; });
    _endScreen->setVisible(true);
    // Left to the end because the hand-shake above still needs the match.
    MatchmakingManager::Instance()->CancelMatchmaking();
}

// Hiding the end screen makes a second tap fall through the first check, so the tally opens once.
void ChampionshipController::OpenTally() {
    if (!_endScreen->isVisible() || (_settlement && !_settlement->IsReady())) return;
    _endScreen->setVisible(false);
    if (!_settlement) return TellTheFirstFightsEnding();

    ReportResult(*_endScreenType, !_link);
    // A copy, so the added text stays out of the settlement, and an answer that arrives later does
    // not alter the popup's data.
    FightingTallyModel tally = _settlement->Tally();
    tally.EndScreenTypeText = tools::Text("FightGame." + protocol::EnumName(*_endScreenType));
    tools::OpenPopup(tools::SceneIdentifier::FightingTally, std::move(tally), {.queueOnWorking = true});
}

QString ChampionshipController::ResultName() const {
    return _endScreenType ? QString::fromStdString(protocol::EnumName(*_endScreenType)) : QString();
}

}  // namespace fight
