#pragma once

#include <map>

#include "fight/rules/FightCard.h"

namespace fight {

/// Which combos the hand can still make while the player selects, and with which cards.
class ComboHints {
public:
    /// Starts afresh; needed whenever the hand has gained or lost a card.
    void FindCombosInHand(const Fighter& fighter);
    /// Keeps count after a card was selected or unselected.
    void UpdateSpecialityCombo(const FightCard& card, bool selected);

    /// The cards of the colour combo, as long as the selection does not rule it out.
    FightCards ColorCardsInReach(const Fighter& fighter) const;
    bool SpecialityComboPossible(const Fighter& fighter) const;
    /// The cards of the moves that the speciality combo still lacks.
    FightCards SpecialityCardsNeeded() const;

private:
    FightCards _colorCombo;
    bool _handHoldsSpeciality = false;
    std::map<CardType, FightCards> _specialityCombo;
    std::map<CardType, int> _cardsNeededPerType;
};

}  // namespace fight
