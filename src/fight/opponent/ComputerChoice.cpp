/*
 * Plays the computer's side: it fills the hand, scores each drawn card for each slot and picks by
 * rank. The pick is not always the best card: the less the player has won, and the further the
 * computer leads, the lower it reaches in the ranking. All choices follow from the state of the
 * two fighters, with no random numbers.
 */
#include "fight/opponent/ComputerChoice.h"

#include <algorithm>
#include <cmath>

#include "fight/rules/Combos.h"

namespace fight {
namespace {

// Lowest number of fights to divide by, so that one win in one fight counts as 1/3 and not as a
// perfect record.
constexpr int c_fightsForAFullRecord = 3;
constexpr float c_lastSlotFactor = 0.75f;

// The clamp turns a negative part into 0 and anything above the whole into 1. The whole must not
// be 0.
float Share(int part, int whole) {
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f);
}

// Effect value 5 at cost 2 gives 6 / 3 = 2; a card of the colour group in its specialty slot
// doubles that twice, to 8, and a benefit of 0.5 leaves 4. Adding 1 to the cost avoids a division
// by zero for free cards. A benefit of 0 wipes out the whole score.
float ScoreOf(const FightCard& card, int slot, const FightCards& colorGroup, const Fighter& player) {
    const Fighter& computer = card.Owner();
    const auto& specialty = computer.Profile().specialtyCombo;
    const float colorFactor = std::ranges::count(colorGroup, &card) > 0 ? 2.f : 1.f;
    const float comboFactor = slot < std::ssize(specialty) && specialty[slot] == card.Type() ? 2.f : 1.f;
    const float efficiency =
        static_cast<float>(card.Base().effectValue + 1) / static_cast<float>(computer.BaseCostOfNext(card) + 1);
    return efficiency * colorFactor * comboFactor * CalculateCardBenefit(card, slot, player);
}

}  // namespace

float WonPlayedRatio(int fightsWon, int fightsPlayed) {
    return Share(fightsWon, std::max(fightsPlayed, c_fightsForAFullRecord));
}

// The effects are reverted before the selection states are applied; in the other order the new
// ones could be lost.
void PrepareComputerHand(Fighter& computer) {
    computer.ClearSelection();
    for (const auto& state : computer.TakeFromDeck(computer.CardsMissingFromHand())) computer.ReceiveCard(state);
    computer.RevertAllEffects();
    computer.ApplySpecialStates(StateList::Selection);
}

// Rates from 0 to 1 how useful the effect is in this slot. At 40 of 100 health a healing card is
// worth 0.6, or 0.45 in the last slot. An attack that beats 4 cards and ties with 2 in a deck of 9
// gets (4 + 1) / 10 = 0.5.
float CalculateCardBenefit(const FightCard& card, int slot, const Fighter& player) {
    const Fighter& computer = card.Owner();
    const FightingConfig& config = computer.Config();
    const bool lastSlot = slot == config.CardsToSelectPerTurn - 1;
    const float slotFactor = lastSlot ? c_lastSlotFactor : 1.f;
    const float lateness = Share(slot, config.CardsToSelectPerTurn);
    const float health = Share(computer.HealthRemaining(), computer.InitialHealth());

    switch (card.Effect()) {
        case CardEffect::attack: {
            const auto beaten = static_cast<float>(player.CountInDeck(card.Data().WinsAgainstType()));
            const auto tied = static_cast<float>(player.CountInDeck(card.Type()));
            return (beaten + 0.5f * tied) / static_cast<float>(player.Deck.size() + 1);
        }
        case CardEffect::health:
        case CardEffect::opportunist:
        case CardEffect::regenerate: return slotFactor * (1 - health);
        case CardEffect::energy:
        case CardEffect::costDown:
        case CardEffect::zeroCost:
            // Falls to 0 once the computer holds two turns' worth of energy.
            return slotFactor * (1 - Share(computer.EnergyRemaining(), 2 * config.PlayerEnergyReceivedPerTurn));
        case CardEffect::berzerker:
        case CardEffect::sacrifice: return slotFactor * health;
        case CardEffect::wound:
        case CardEffect::exhaustion:
        case CardEffect::feint:
        case CardEffect::demoralize: return slotFactor * 0.5f;
        case CardEffect::block:
        case CardEffect::counter: return lateness;
        case CardEffect::negate:
        case CardEffect::debilitatingBlow: return 1 - lateness;
        case CardEffect::addDmg:
        case CardEffect::duplicateDmg:
        case CardEffect::resolveFirst:
        case CardEffect::joker:
        // Worth nothing in the last slot or as the only card in hand, where no other card can
        // follow.
        case CardEffect::repeat: return lastSlot || computer.DrawnCards().size() == 1 ? 0.f : 0.5f;
        case CardEffect::punch:
        case CardEffect::kick:
        case CardEffect::grapple: break;
    }
    return 0;
}

// Leniency 0 takes the best card and 1 the worst. With no lead and a ratio of 0.5 it is 0.5, which
// picks index 2 of 5 cards; a player who has never won always meets the worst.
void ChooseComputerCards(Fighter& computer, const Fighter& player, float wonPlayedRatio) {
    const FightingConfig& config = computer.Config();
    const FightCards colorGroup = ColorGroupOf(computer.DrawnCards());
    const float lead = Share(computer.HealthRemaining() - player.HealthRemaining(), config.RandomPlayerHealthDif);
    const float leniency = 1 - (1 - lead) * wonPlayedRatio;

    // Ranked anew for each slot, because the score depends on the slot and the hand changes.
    for (int slot = 0; slot < config.CardsToSelectPerTurn && !computer.DrawnCards().empty(); ++slot) {
        FightCards ranked = computer.DrawnCards();
        std::ranges::stable_sort(ranked, std::greater{},
                                 [&](const FightCard* card) { return ScoreOf(*card, slot, colorGroup, player); });
        // lrint rounds halves to the even neighbour.
        FightCard& pick = *ranked.at(std::lrint(leniency * static_cast<float>(ranked.size() - 1)));
        // A pick that costs too much ends the turn, so the computer may play fewer cards than
        // allowed.
        if (!computer.NextIsFree() && pick.Base().cost > computer.EnergyRemaining()) break;
        computer.PlayAtBaseCost(pick);
    }
}

}  // namespace fight
