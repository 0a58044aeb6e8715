/*
 * Searches the ordered selections of drawn cards that the remaining energy can pay for, depth
 * first, and keeps the one worth most. ChooseCards starts Extend with no cards; Extend scores what
 * is chosen so far through WorthOf before lengthening it, so a short selection can win. Only a
 * strictly higher worth replaces the best, so the first found wins a tie, and a hand worth nothing
 * gives no cards.
 */
#include "support/Tactics.h"

#include <algorithm>

#include "fight/rules/Combos.h"

namespace support {
namespace {

using fight::FightCard;
using fight::FightCards;

constexpr int kWildCardWorth = 3;
constexpr int kFavourWorth = 3;

struct Search {
    const fight::Fighter& fighter;
    std::optional<fight::CardType> favoured;
    FightCards best;
    int bestWorth = 0;

    int WorthOf(const FightCards& cards) const {
        const auto combo = fight::ComboOf(cards, fighter.Profile().specialtyCombo, fight::Fighter::c_slotCount);
        int worth = 0;
        for (const FightCard* card : cards) {
            const bool last = card == cards.back();
            if (card->Type() == favoured) worth += kFavourWorth;
            if (!card->IsWildcard()) {
                // Only the last card is multiplied, so order matters: under a multiplier of 3,
                // effects 2 then 5 give 2 + 15 = 17, and 5 then 2 give 5 + 6 = 11.
                worth += card->EffectValue() * (last ? fight::MultiplierOf(combo) : 1);
            } else if (!last) {  // Many wild cards act on the card after them.
                worth += kWildCardWorth;
            }
        }
        return worth;
    }

    void Extend(FightCards& chosen, int energy) {
        if (const int worth = WorthOf(chosen); worth > bestWorth) {
            best = chosen;
            bestWorth = worth;
        }
        if (std::ssize(chosen) == fight::Fighter::c_slotCount) return;
        for (FightCard* card : fighter.DrawnCards()) {
            // Compares pointers, so two separate cards with the same values can both be chosen.
            if (card->Cost() > energy || std::ranges::count(chosen, card) > 0) continue;
            chosen.push_back(card);
            Extend(chosen, energy - card->Cost());
            chosen.pop_back();
        }
    }
};

}  // namespace

FightCards ChooseCards(const fight::Fighter& fighter, std::optional<fight::CardType> favoured) {
    Search search{fighter, favoured};
    FightCards chosen;
    search.Extend(chosen, fighter.EnergyRemaining());
    return search.best;
}

}  // namespace support
