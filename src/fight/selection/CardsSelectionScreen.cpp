/*
 * Runs the local player's choice of cards for a round. Init connects the two players and has to
 * come first, then DealHand resets the clock and waits for both sides, and Display lays out the
 * hand and shows the screen. While it is up, toggled cards move between hand and slots and the
 * combo is worked out anew. The step ends through AcceptSelection, called from outside or by
 * Update when the time is up.
 */
#include "fight/selection/CardsSelectionScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "fight/fighters/CardController.h"
#include "fight/fighters/CardSlots.h"
#include "fight/fighters/PlayerController.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "progression/narrative/NarrativeManager.h"
#include "shell/audio/AudioManager.h"
#include "tools/events/EventsManager.h"

namespace fight {
namespace {

constexpr int c_pulseFromSeconds = 10;
constexpr float c_secondsBetweenFlips = 0.06f;

}  // namespace

// Both controllers are kept as pointers, so they must outlive their use by this screen.
void CardsSelectionScreen::Init(PlayerController& localPlayer, PlayerController& remotePlayer, bool timed) {
    _localPlayer = &localPlayer;
    _remotePlayer = &remotePlayer;
    _timed = timed;
    // Written through setProperty so that Qt emits the notify signal when the value changes.
    localPlayer.OnEnergyUpdated.Subscribe(this,
                                          [this] { setProperty("energy", _localPlayer->Rules().EnergyAvailable()); });
    localPlayer.OnCardToggled.Subscribe(this, &CardsSelectionScreen::MoveSelectedCard);
    localPlayer.OnCardHeld.Subscribe(this,
                                     [this](CardController& card) { _cardsInfo->ShowCardInfo(card.Card().State()); });
    localPlayer.OnCardDiscarded.Subscribe(this, [this](CardController& card, int energyGained) {
        emit cardDiscarded(engine::CentreOf(card.parentItem(), this), energyGained);
        UpdateComboFeedback();
    });
}

engine::Routine CardsSelectionScreen::DealHand() {
    auto* match = matchmaking::MatchmakingManager::Instance();
    _secondsLeft = static_cast<float>(_localPlayer->Rules().Config().SecondsToSelectCards);
    _localPlayer->StartHand();
    // Either wait also ends when the handshake check comes true, so a missing answer need not hold
    // the round up.
    co_await engine::Until(
        [=, this] { return !_localPlayer->IsAwaitingCards() || match->HandShakeSafeCheckConditions(); });

    // Sent after the wait for the own hand, so that the other side is not told too early.
    match->NotifyRoundReady();
    co_await engine::Until([match] { return match->OpponentReadyForRound() || match->HandShakeSafeCheckConditions(); });
    match->ConsumeRoundReady();
}

engine::Routine CardsSelectionScreen::Display() {
    Fighter& local = _localPlayer->Rules();
    _localPlayer->FindCombosInHand();
    _localPlayer->HandleIndicators();
    _remotePlayer->HandleIndicators();
    ApplyStartOfRoundStates(local, _remotePlayer->Rules());
    // The start-of-round states may have ended the fight. The screen then stays hidden.
    if (local.KnockedOut() || _remotePlayer->Rules().KnockedOut()) co_return;

    _handSize = static_cast<int>(local.DrawnCards().size());
    UpdateComboFeedback();
    // Set before the screen appears, so that it does not open with the last round's time.
    ShowTime();
    SetActive(true);
    for (int index = 0; index < _handSize; ++index) {
        CardController& card = _localPlayer->ViewOf(*local.DrawnCards()[index]);
        // MoveSelectedCard uses this index to bring a deselected card back to its own place.
        card.HandIndex = index;
        card.MoveTo(SlotOf(_handCardsSlots, index), 0);
        card.ShowBack(true);
        // Each card gets a longer time than the one before: 0.06 for the first, 0.12 for the
        // second, 0.18 for the third.
        card.FlipCard(c_secondsBetweenFlips * static_cast<float>(index + 1));
    }
    co_await engine::EndOfFrame();
    tools::CallEvent(tools::GameEvents::OnFight_CardsReceived);
}

void CardsSelectionScreen::AcceptSelection() {
    if (!ActiveSelf()) return;
    // Hiding the screen first turns away a second call, be it from a button or from the timer.
    StopStep();
    _localPlayer->AcceptSelection();
}

void CardsSelectionScreen::StopStep() {
    SetActive(false);
    setProperty("timerPulsing", false);
    _cardsInfo->HideCardInfo();
}

void CardsSelectionScreen::DiscountSeconds(float removeSeconds) {
    // The rest may drop below zero. ShowTime then shows 0 and the next timed Update accepts the
    // selection.
    _secondsLeft -= std::max(0.f, removeSeconds);
}

void CardsSelectionScreen::HighlightSpecialityCombo(bool toggle) {
    if (ActiveSelf()) _localPlayer->HighlightSpecialityCombo(toggle);
}

void CardsSelectionScreen::Update() {
    if (!_timed || progression::NarrativeManager::Instance()->IsShowingNarrative()) return;
    ShowTime();
    // Checked before this frame's time is taken off, so the player sees 00 before the step ends.
    if (_secondsLeft <= 0) AcceptSelection();
    _secondsLeft -= engine::Time::DeltaTime();
}

void CardsSelectionScreen::ShowTime() {
    // Fractions are cut off: 75.9 seconds show as 01:15 and 9.9 as 09.
    const int seconds = std::max(0, static_cast<int>(_secondsLeft));
    // A limit of 10 seconds or less would pulse from the start, so it does not pulse at all.
    const bool countedDown = _localPlayer->Rules().Config().SecondsToSelectCards > c_pulseFromSeconds;
    setProperty("timerText", seconds >= 60 ? QString::asprintf("%02d:%02d", seconds / 60, seconds % 60)
                                           : QString::asprintf("%02d", seconds));
    setProperty("timerPulsing", countedDown && seconds <= c_pulseFromSeconds);
}

void CardsSelectionScreen::MoveSelectedCard(CardController& card) {
    shell::PlaySFX(shell::AudioID::FightingCardSelection);
    if (const auto slot = _localPlayer->Rules().PositionOf(card.Card())) {
        // The event waits for the card to arrive, while the combo is updated at once below. If
        // another card is toggled in between, the event carries the newer count and combo.
        card.MoveTo(SlotOf(_selectedCardsSlots, *slot), _timeToMoveCard, [this] { SendCardSelectedEvent(); });
    } else {
        card.MoveTo(SlotOf(_handCardsSlots, card.HandIndex), _timeToMoveCard);
    }
    UpdateComboFeedback();
}

void CardsSelectionScreen::UpdateComboFeedback() {
    Fighter& local = _localPlayer->Rules();
    local.CalculateCombo();
    _comboMultiplier = MultiplierOf(local.LastComboType());
    // Empty slots are null and are not counted.
    _cardsChosen = static_cast<int>(std::ranges::count_if(local.CardsSelected(), std::identity{}));
    // The members above were assigned directly, so Qt has to be told. One signal covers them all,
    // the hand size from Display included.
    emit changed();
}

void CardsSelectionScreen::SendCardSelectedEvent() {
    const ComboType combo = _localPlayer->Rules().LastComboType();
    tools::CallEvent(tools::GameEvents::OnFight_CardsSelected,
                     tools::GeneralEventParams()
                         .With("Amount", _cardsChosen)
                         .With("ColorCombo", Includes(combo, ComboType::ColorCombo))
                         .With("SpecialtyCombo", Includes(combo, ComboType::SpecialtyCombo)));
}

}  // namespace fight
