/*
 * Runs a round as one chain of routines. LaunchFight starts ResolveCards, which shows the banner,
 * lays the cards, has the rules reveal them and then takes the slots in order: reveal, handshake,
 * resolution, removal. Setup must come first, since the steps use the players and poses it stores.
 * The component is active while a round runs, which is what StopStep checks. The count of empty
 * rounds carries over between rounds and decides which event closes one.
 */
#include "fight/round/FightingStepController.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"
#include "fight/fighters/CardController.h"
#include "fight/fighters/CardSlots.h"
#include "fight/fighters/PlayerController.h"
#include "progression/narrative/NarrativeManager.h"
#include "shell/audio/AudioManager.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace fight {
namespace {

constexpr float c_emptyRoundToastSpeed = 0.75f;
/// The share of a tie's shake by which its flips come earlier.
constexpr float c_tieFlipLead = 0.6f;

bool CoinToss() {
    return engine::Random::Value() > 0.5f;
}

void SendComboEvent(ComboType combo) {
    tools::CallEvent(tools::GameEvents::OnComboMade, tools::GeneralEventParams().With("ComboType", combo));
}

}  // namespace

void FightingStepController::Setup(PlayerController& localPlayer, PlayerController& remotePlayer, FightPoses poses,
                                   bool localFirst) {
    // Only the addresses are kept, so both players must outlive the rounds.
    _localPlayer = &localPlayer;
    _remotePlayer = &remotePlayer;
    _poses = poses;
    _localFirst = localFirst;
    SetActive(false);
}

void FightingStepController::LaunchFight(int round) {
    SetActive(true);
    _round = StartCoroutine(ResolveCards(round));
}

engine::Routine FightingStepController::StopStep() {
    if (!ActiveSelf()) co_return;
    // A round cut short still reports the damage done so far. One that ran to its end has sent its
    // event and is inactive, so it does not get here.
    if (_round) SendRoundEndEvent();
    // Stopped before the wait, so that no further step starts while the fighters finish moving.
    _round.Stop();
    co_await _poses.End();
    SetActive(false);
}

engine::Routine FightingStepController::ResolveCards(int round) {
    Fighter& local = _localPlayer->Rules();
    Fighter& remote = _remotePlayer->Rules();
    // Reset before the first wait, so that a round stopped during its banner reports 0 and not the
    // last round's damage.
    local.DamageDoneInRound = remote.DamageDoneInRound = 0;
    co_await ShowRoundBanner(round);
    LayCardsFaceDown(*_localPlayer, _localPlayCards);
    LayCardsFaceDown(*_remotePlayer, _remotePlayCards);
    ApplyStatesAndCombos();

    // The longer selection counts: with 3 cards against 1, the last two slots have a card on one
    // side only.
    const int slotCount = static_cast<int>(std::max(local.CardsSelected().size(), remote.CardsSelected().size()));
    if (slotCount > 0) {
        _roundsNotPlayedCountdown = c_roundsNotPlayedCount;
    } else {
        co_await CountEmptyRound();
    }
    // The first slot's cards move in from the next frame, which would otherwise also lay every card.
    co_await engine::NextFrame();
    for (int slot = 0; slot < slotCount; ++slot) {
        co_await RevealSlot(slot);
        // Must be set before a round with cards, as calling an empty std::function throws.
        co_await FightMoveHandShake();
        tools::CallEvent(tools::GameEvents::OnFight_CardsShown);
        co_await progression::NarrativeManager::WaitForNarrativeEnd();
        co_await CardsResolutionWithRepeat(slot, slot == slotCount - 1);
        // Removed only now, because the resolution still animates these views. Later slots rely on
        // SelectedAt keeping its numbering after a removal.
        DeleteCurrentCards(slot);
    }

    SendRoundEndEvent();
    // Comes before the closing event, since a listener that launches the next round at once would
    // otherwise have it switched off again.
    SetActive(false);
    // Three empty rounds in a row leave the count at 2, 1 and 0 and the fight goes on; a fourth
    // takes it to -1. A round with a card puts it back to 3.
    if (_roundsNotPlayedCountdown >= 0) {
        OnFightingStepEnded();
    } else {
        OnRoundsNotPlayedCountdown();
    }
}

engine::Routine FightingStepController::ShowRoundBanner(int round) {
    setProperty("roundNumber", round);
    // Cleared before the banner is shown, so that a completion reported at once is not lost.
    _roundAnimComplete = false;
    _roundStartObject->setVisible(true);
    shell::PlaySFX(shell::AudioID::FightingRound);
    // Meanwhile the opponent's cards, which it has just shown, get their views one a frame from the next, and not all
    // in the frame that lays them or in the one that accepted them.
    for (FightCard* card : FightCards(_remotePlayer->Rules().CardsSelected())) {
        if (_remotePlayer->HasView(*card)) continue;
        co_await engine::NextFrame();
        // Views still to be made when the banner ends are left to LayCardsFaceDown, which gets
        // them through ViewOf.
        if (_roundAnimComplete) break;
        _remotePlayer->ViewOf(*card);
    }
    // Then, in a frame of its own, the movements of the round's cards start being read, so that no blow waits for its
    // own.
    co_await engine::NextFrame();
    std::vector<const FightCard*> played;
    for (const PlayerController* player : {_localPlayer, _remotePlayer}) {
        std::ranges::copy(player->Rules().CardsSelected(), std::back_inserter(played));
    }
    _poses.LoadAhead(played);
    co_await engine::Until([this] { return _roundAnimComplete; });
    _roundStartObject->setVisible(false);
}

void FightingStepController::LayCardsFaceDown(PlayerController& player, const QQuickItem* row) {
    int index = 0;
    for (FightCard* card : player.Rules().CardsSelected()) {
        CardController& view = player.ViewOf(*card);
        // Turned first, so that its face is not shown for a moment.
        view.ShowBack(true);
        view.MoveTo(SlotOf(row, index++), 0);
    }
}

void FightingStepController::ApplyStatesAndCombos() {
    _localPlayer->Rules().RevealSelection();
    _remotePlayer->Rules().RevealSelection();

    const ComboType combo = _localPlayer->Rules().LastComboType();
    if (combo != ComboType::NoCombo) SendComboEvent(combo);
    // An epic combo also counts as the other two, so it sends three events in all.
    if (combo == ComboType::EpicCombo) {
        SendComboEvent(ComboType::SpecialtyCombo);
        SendComboEvent(ComboType::ColorCombo);
    }
}

engine::Routine FightingStepController::CountEmptyRound() {
    if (_roundsNotPlayedCountdown > 0) {
        co_await tools::Toast(tools::Text("Message.RoundsNotPlayed", _roundsNotPlayedCountdown),
                              c_emptyRoundToastSpeed);
    }
    --_roundsNotPlayedCountdown;
}

engine::Routine FightingStepController::RevealSlot(int slot) {
    FightCard* localCard = _localPlayer->Rules().SelectedAt(slot);
    FightCard* remoteCard = _remotePlayer->Rules().SelectedAt(slot);
    const bool both = localCard && remoteCard;
    // Asked of the card that the rules take first, so that two devices with opposite values of
    // _localFirst ask the same card.
    const bool cardsTie = both && (_localFirst ? localCard->Ties(*remoteCard) : remoteCard->Ties(*localCard));
    const bool playBuildUp = both && !localCard->IsWildcard() && !remoteCard->IsWildcard();

    if (slot > 0) {
        _poses.PlayRandom(AnimationTypes::ToBuildUp, CoinToss());
        // Awaited only if a build-up follows; otherwise the cards already move while this plays.
        if (playBuildUp) co_await _poses.End();
    }
    if (playBuildUp) _poses.PlayRandom(AnimationTypes::BuildUp, CoinToss());

    shell::PlaySFX(shell::AudioID::FightingCardMoveToVS);
    MoveCardsToNextPosition(slot, *_localPlayer, _localPlayCards);
    MoveCardsToNextPosition(slot, *_remotePlayer, _remotePlayCards);
    co_await engine::RealSeconds(_moveCardToVSAreaTime);

    // The two flips divide a build-up into three parts.
    const float delayBetweenCardFlip = playBuildUp
                                           ? _poses.handler->Length() / 3 - (cardsTie ? c_tieFlipLead * _loseLength : 0)
                                           : _moveCardToVSAreaTime;
    // With a build-up of 3 seconds and a _loseLength of 1, the flips come 1 and 2 seconds from
    // here, or 0.4 and 0.8 for a tie. An absent card takes up no delay.
    for (FightCard* card : {localCard, remoteCard}) {
        if (!card) continue;
        co_await engine::Seconds(delayBetweenCardFlip);
        ViewOf(*card).FlipCard();
    }
    // A tie goes on while the build-up still plays; DisplayTie waits for its end after the shake.
    if (!cardsTie) co_await _poses.End();
}

void FightingStepController::MoveCardsToNextPosition(int slot, PlayerController& player, const QQuickItem* row) {
    // In slot 1, card 1 goes to the versus area, card 2 to place 0 of the row and card 3 to place
    // 1. The first empty position ends the loop, so a selection must have no gaps.
    for (int position = slot; FightCard* card = player.Rules().SelectedAt(position); ++position) {
        QQuickItem* place =
            position == slot ? SlotOf(_vsPlayArea, player.IsRemote() ? 1 : 0) : SlotOf(row, position - slot - 1);
        player.ViewOf(*card).MoveTo(place, _moveCardToVSAreaTime);
    }
}

void FightingStepController::DeleteCurrentCards(int slot) {
    for (PlayerController* player : {_localPlayer, _remotePlayer}) {
        FightCard* card = player->Rules().SelectedAt(slot);
        if (!card) continue;
        // The copy is reached through its card, so its view goes before the card does.
        if (card->repeatedCard) player->RemoveView(*card->repeatedCard);
        player->RemoveCardFromHand(*card);
    }
}

void FightingStepController::SendRoundEndEvent() const {
    tools::CallEvent(tools::GameEvents::OnFightRoundEnd,
                     tools::GeneralEventParams().With("Amount", _localPlayer->Rules().DamageDoneInRound));
}

bool FightingStepController::IsLocal(const FightCard& card) const {
    return &card.Owner() == &_localPlayer->Rules();
}

CardController& FightingStepController::ViewOf(FightCard& card) const {
    return (IsLocal(card) ? _localPlayer : _remotePlayer)->ViewOf(card);
}

}  // namespace fight
