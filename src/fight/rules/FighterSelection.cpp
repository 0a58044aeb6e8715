// The part of Fighter that moves cards between the hand and the selection slots.

#include <algorithm>
#include <utility>

#include "fight/rules/Fighter.h"

namespace fight {
namespace {

bool MakesNextFree(const FightCard* card) {
    return card && card->Effect() == CardEffect::zeroCost;
}

/// The card after a `zeroCost` card is free, across an empty slot too.
int GetPreviewEnergyCost(const FightCards& selection) {
    // A free card can pass the benefit on. Two `zeroCost` cards costing 2 each, followed by a card
    // costing 5, come to 2 in total.
    int cost = 0;
    const FightCard* previous = nullptr;
    for (const FightCard* card : selection) {
        if (!card) continue;
        if (!MakesNextFree(previous)) cost += card->Cost();
        previous = card;
    }
    return cost;
}

int EnergyForDiscarding(const FightCard& card) {
    const int cost = card.Base().cost;
    // Half the base cost rounded up, and at least 1: costs 0 to 2 give 1, 3 and 4 give 2, 5 gives
    // 3.
    return cost < 3 ? 1 : (cost + 1) / 2;
}

}  // namespace

int Fighter::EnergyUsedOnHand() const {
    // Zero outside the selection step, because the accepted cards are already paid for and
    // EnergyAvailable would subtract them twice.
    return _selectionStep ? GetPreviewEnergyCost(_cardsSelected) : 0;
}

FightCard* Fighter::SelectedAt(int position) const {
    return position >= 0 && position < std::ssize(_cardsSelected) ? _cardsSelected[position] : nullptr;
}

std::optional<int> Fighter::PositionOf(const FightCard& card) const {
    // Compares addresses, so two copies of the same card have separate positions.
    const auto found = std::ranges::find(_cardsSelected, &card);
    if (found == _cardsSelected.end()) return std::nullopt;
    return static_cast<int>(found - _cardsSelected.begin());
}

void Fighter::StartSelection() {
    _cardsSelected.assign(c_slotCount, nullptr);
    _cardsDiscarded.clear();
    _selectionStep = true;
}

bool Fighter::CanSelect(FightCard& card) const {
    FightCards wanted = _cardsSelected;
    const auto slot = std::ranges::find(wanted, nullptr);
    if (slot == wanted.end() || PositionOf(card)) return false;
    *slot = &card;
    const bool free = slot != wanted.begin() && MakesNextFree(*std::prev(slot));
    // The total is checked because filling a gap can end another card's free ride: with 6 energy
    // and slots `zeroCost` 2, empty, 5, adding a card makes the 5 count and the total 7. The card
    // must also fit the energy left now, so a `zeroCost` card cannot fund itself by making a later
    // card free.
    return GetPreviewEnergyCost(wanted) <= _energyRemaining && (free || card.Cost() <= EnergyAvailable());
}

bool Fighter::SelectCard(FightCard& card) {
    if (!CanSelect(card)) return false;
    *std::ranges::find(_cardsSelected, nullptr) = &card;
    _listener.CardToggled(card);
    _listener.SelectionCostChanged();
    return true;
}

void Fighter::UnSelectCard(FightCard& card) {
    EmptySlotOf(card, true);
}

void Fighter::EmptySlotOf(FightCard& card, bool announce) {
    const auto slot = PositionOf(card);
    if (!slot) return;
    _cardsSelected[*slot] = nullptr;
    if (announce) _listener.CardToggled(card);

    // Without the `zeroCost` card, the next one has its price again. With 6 energy and slots
    // `zeroCost` 2, 5 and 3, removing the first raises the total from 5 to 8, so the 5 is
    // unselected too. If that card is itself a `zeroCost` card, the same check runs for it.
    if (MakesNextFree(&card) && EnergyAvailable() < 0) {
        const auto noLongerFree = std::find_if(_cardsSelected.begin() + *slot, _cardsSelected.end(), std::identity{});
        if (noLongerFree != _cardsSelected.end()) UnSelectCard(**noLongerFree);
    }
    _listener.SelectionCostChanged();
}

std::optional<int> Fighter::DiscardCard(FightCard& card) {
    if (!_config.AllowSwipeForEnergy) return std::nullopt;
    // Runs before the energy is gained, so a following card that stops being free is judged
    // against the old energy.
    EmptySlotOf(card, false);
    RemoveCardFromHand(card);
    _cardsDiscarded.push_back(card.State());
    const int gain = EnergyForDiscarding(card);
    SetEnergyRemaining(_energyRemaining + gain);
    return gain;
}

void Fighter::AcceptSelection() {
    // Must be read before the step ends, since EnergyUsedOnHand returns 0 afterwards.
    const int used = EnergyUsedOnHand();
    _selectionStep = false;
    std::erase(_cardsSelected, nullptr);
    EnergySpent += used;
    SetEnergyRemaining(_energyRemaining - used);
}

bool Fighter::NextIsFree() const {
    return !_cardsSelected.empty() && MakesNextFree(_cardsSelected.back());
}

void Fighter::PlayAtBaseCost(FightCard& card) {
    // Paid before the card is added, because the price depends on the last selected card, which
    // would otherwise be this one.
    SetEnergyRemaining(_energyRemaining - BaseCostOfNext(card));
    _cardsSelected.push_back(&card);
    RemoveCardFromHand(card);
}

void Fighter::StartMirroredRound() {
    _energyBeforeMirroredGain = _energyRemaining;
    IncrementEnergyPerTurn();
}

bool Fighter::MirrorSelection(const std::vector<player::CardState>& accepted,
                              const std::vector<player::CardState>& discarded) {
    // Takes back the gain shown by StartMirroredRound so that it is not counted twice: 4 energy
    // shown as 7 returns to 4 before the states act.
    if (_energyBeforeMirroredGain) SetEnergyRemaining(*std::exchange(_energyBeforeMirroredGain, std::nullopt));
    _hand.clear();
    for (const auto& state : accepted) ReceiveCard(state);
    // The other device applied these to its hand before it chose, and gained the round's energy after them.
    ApplySpecialStates(StateList::Selection);
    IncrementEnergyPerTurn();
    int gained = 0;
    for (const auto& state : discarded) gained += EnergyForDiscarding(InstantiateCard(state));
    if (gained > 0) SetEnergyRemaining(_energyRemaining + gained);

    _cardsSelected = _hand;
    // Uses the current costs, including what the selection states changed, and does not depend on
    // the selection step flag.
    const int cost = GetPreviewEnergyCost(_cardsSelected);
    // Only the payment is skipped here; the new hand, the state changes and the energy gains
    // remain.
    if (cost > _energyRemaining) return false;
    EnergySpent += cost;
    SetEnergyRemaining(_energyRemaining - cost);
    return true;
}

}  // namespace fight
