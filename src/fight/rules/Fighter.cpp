/*
 * Keeps one fighter's health, energy, hand and lasting states, and applies them in the order that
 * the rules depend on. A round begins with ApplyStartOfRoundStates; once the cards are accepted,
 * RevealSelection runs the fight states and rates the combo. Cards live in one container for the
 * whole fight, while hand and selection hold only pointers to them. Changes to health and energy
 * are reported to the listener after they are stored.
 */
#include "fight/rules/Fighter.h"

#include <algorithm>

#include "fight/rules/Combos.h"

namespace fight {

int FighterProfile::DamageBonifier(CardType type) const {
    switch (type) {
        case CardType::Punch: return PunchDamageBonifier;
        case CardType::Kick: return KickDamageBonifier;
        case CardType::Grapple: return GrappleDamageBonifier;
        case CardType::Wild: break;
    }
    return 0;
}

// InitialHealth reads the configuration and the profile, so both members must stay declared before
// the health.
Fighter::Fighter(const FightingConfig& config, const CardConfig& catalogue, FighterProfile profile,
                 FighterListener& listener)
    : _config(config),
      _catalogue(catalogue),
      _profile(std::move(profile)),
      _listener(listener),
      _healthRemaining(InitialHealth()),
      // The first round's gain brings this to the starting energy.
      _energyRemaining(config.PlayerStartingEnergy - config.PlayerEnergyReceivedPerTurn) {}

void Fighter::ModifyHealth(int delta) {
    _healthRemaining = std::max(0, _healthRemaining + delta);
    _knockedOut = _knockedOut || _healthRemaining == 0;
    // Counts the full damage: at 5 health, a delta of -8 leaves 0 but adds 8, and the listener
    // also receives -8.
    HealthLost += std::max(0, -delta);
    _listener.HealthChanged(delta);
}

void Fighter::SetEnergyRemaining(int energy) {
    _energyRemaining = energy;
    _listener.EnergyRemainingChanged();
}

void Fighter::IncrementEnergyPerTurn() {
    // Only this gain is capped. Energy from discarding can exceed the maximum, and the next gain
    // then brings the total down to it.
    SetEnergyRemaining(std::min(_energyRemaining + _config.PlayerEnergyReceivedPerTurn, _config.PlayerMaxEnergy));
}

FightCard& Fighter::InstantiateCard(const player::CardState& state) {
    // A deque does not move its elements when it grows at the end, so earlier card pointers stay
    // valid.
    return _cards.emplace_back(*this, _catalogue.Cards.at(state.cardID), state);
}

FightCard& Fighter::ReceiveCard(const player::CardState& state) {
    return *_hand.emplace_back(&InstantiateCard(state));
}

std::vector<player::CardState> Fighter::TakeFromDeck(int amount) {
    // A negative amount takes nothing, which covers CardsMissingFromHand when the hand is larger
    // than the draw size.
    const auto end = Deck.begin() + std::clamp(amount, 0, static_cast<int>(Deck.size()));
    std::vector<player::CardState> taken(Deck.begin(), end);
    Deck.erase(Deck.begin(), end);
    return taken;
}

int Fighter::CountInDeck(CardType type) const {
    return static_cast<int>(std::ranges::count_if(
        Deck, [&](const player::CardState& card) { return _catalogue.Cards.at(card.cardID).cardType == type; }));
}

int Fighter::CardsMissingFromHand() const {
    return _config.CardsToDrawPerTurn - static_cast<int>(_hand.size());
}

void Fighter::RemoveCardFromHand(const FightCard& card) {
    std::erase(_hand, &card);
}

void Fighter::AddPlayerSpecialState(StateList list, PlayerSpecialState state, bool accumulable) {
    auto& states = _specialStates[static_cast<size_t>(list)];
    // Only the first state with the same effect is replaced, and the new one takes over its place
    // in the order.
    const auto earlier = std::ranges::find(states, state.cardEffect, &PlayerSpecialState::cardEffect);
    if (accumulable || earlier == states.end()) {
        states.push_back(std::move(state));
    } else {
        *earlier = std::move(state);
    }
}

void Fighter::ApplySpecialStates(StateList list) {
    auto& states = _specialStates[static_cast<size_t>(list)];
    for (auto& state : states) {
        state.ApplySpecialState(*this, state.effectValue);
        // Counted down after acting, so a state with 0 turns still acts once and one with 2 acts
        // in two calls. A state must not add to the list being run, because that could invalidate
        // the loop.
        --state.turns;
    }
    std::erase_if(states, [](const auto& state) { return state.turns <= 0; });
}

const std::vector<PlayerSpecialState>& Fighter::GetPlayerSpecialStates(StateList list) const {
    return _specialStates[static_cast<size_t>(list)];
}

void Fighter::RevertAllEffects() {
    for (FightCard* card : _hand) {
        card->RecoverCardCost();
        card->RecoverCardValue();
    }
}

void Fighter::CalculateCombo() {
    _lastComboType = ComboOf(_cardsSelected, _profile.specialtyCombo, _config.CardsToSelectPerTurn);
}

void Fighter::ResetCombo() {
    _lastComboType = ComboType::NoCombo;
    if (!_cardsSelected.empty()) _cardsSelected.back()->SetComboMultiplier(_lastComboType);
}

void Fighter::RevealSelection() {
    ApplySpecialStates(StateList::Fight);
    CalculateCombo();
    // A combo needs a full selection without gaps, so the last slot holds a card. Only that card
    // gets the multiplier.
    if (_lastComboType != ComboType::NoCombo) _cardsSelected.back()->SetComboMultiplier(_lastComboType);
}

void ApplyStartOfRoundStates(Fighter& local, Fighter& remote) {
    // Comes first, or it would wipe the changes that the selection states make to the hand.
    local.RevertAllEffects();
    local.ApplySpecialStates(StateList::Selection);
    local.ApplySpecialStates(StateList::Health);
    remote.ApplySpecialStates(StateList::Health);
    // The cap makes the order matter: with maximum 10, energy 9 and gain 3, a state that takes 2
    // leaves 10 if it acts before the gain, but 8 after it. MirrorSelection keeps the same order.
    local.IncrementEnergyPerTurn();
}

}  // namespace fight
