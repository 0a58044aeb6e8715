/*
 * Works out from a fighter's hand which colour and speciality combos are still open, and keeps the
 * result between calls. FindCombosInHand rebuilds the stored groups and counts,
 * UpdateSpecialityCombo adjusts the counts as cards enter or leave slots, and the queries check
 * them against the current selection. The stored pointers refer to cards that the fighter owns.
 */
#include "fight/rules/ComboHints.h"

#include <algorithm>

#include "fight/rules/Combos.h"
#include "fight/rules/Fighter.h"

namespace fight {
namespace {

bool FitsAnyCombo(const FightCard* slot) {
    return !slot || slot->Effect() == CardEffect::joker;
}

}  // namespace

void ComboHints::FindCombosInHand(const Fighter& fighter) {
    _colorCombo = ColorGroupOf(fighter.DrawnCards());

    _cardsNeededPerType.clear();
    for (const CardType move : fighter.Profile().specialtyCombo) ++_cardsNeededPerType[move];
    for (const FightCard* card : fighter.CardsSelected()) {
        // Selected types outside the combo drop below zero here, and the erase below removes them
        // together with the moves already covered. For Punch, Punch, Kick with one Punch selected,
        // Punch 1 and Kick 1 remain.
        if (card) --_cardsNeededPerType[card->Type()];
    }
    std::erase_if(_cardsNeededPerType, [](const auto& need) { return need.second <= 0; });

    _specialityCombo.clear();
    for (FightCard* card : fighter.DrawnCards()) {
        if (!fighter.PositionOf(*card)) _specialityCombo[card->Type()].push_back(card);
    }
    _handHoldsSpeciality = std::ranges::all_of(_cardsNeededPerType, [this](const auto& need) {
        // Indexing adds an empty list for a move that the hand lacks. When all counts pass, each
        // needed move has an entry, which SpecialityCardsNeeded relies on for at().
        return std::ssize(_specialityCombo[need.first]) >= need.second;
    });
}

void ComboHints::UpdateSpecialityCombo(const FightCard& card, bool selected) {
    if (const auto need = _cardsNeededPerType.find(card.Type()); need != _cardsNeededPerType.end()) {
        // A count that reaches 0 stays in the map, so unselecting the card can raise it again.
        need->second += selected ? -1 : 1;
    }
}

FightCards ComboHints::ColorCardsInReach(const Fighter& fighter) const {
    if (_colorCombo.empty()) return {};
    const CardClass color = _colorCombo.front()->State().cardClass;
    const bool inReach = std::ranges::all_of(fighter.CardsSelected(), [color](const FightCard* slot) {
        return FitsAnyCombo(slot) || slot->State().cardClass == color;
    });
    return inReach ? _colorCombo : FightCards{};
}

bool ComboHints::SpecialityComboPossible(const Fighter& fighter) const {
    return _handHoldsSpeciality && std::ranges::equal(fighter.CardsSelected(), fighter.Profile().specialtyCombo,
                                                      [](const FightCard* slot, CardType move) {
                                                          return FitsAnyCombo(slot) || slot->Type() == move;
                                                      });
}

FightCards ComboHints::SpecialityCardsNeeded() const {
    FightCards needed;
    if (!_handHoldsSpeciality) return needed;
    for (const auto& [move, count] : _cardsNeededPerType) {
        const FightCards& cards = _specialityCombo.at(move);
        if (count > 0) needed.insert(needed.end(), cards.begin(), cards.end());
    }
    return needed;
}

}  // namespace fight
