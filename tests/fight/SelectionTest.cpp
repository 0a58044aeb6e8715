/*
 * Checks what cards cost a fighter and what giving them up earns. Each test builds its own
 * FightTable and deals named cards into the local fighter's hand. That fighter picks card by card,
 * and each pick is weighed against its energy at once; the online opponent hands in its whole
 * choice through MirrorSelection, which accepts or refuses it as one. Unless a test changes them,
 * the local fighter has 6 energy and Punch, Kick and Grapple cost 2 each.
 */
#include <gtest/gtest.h>

#include "FightTable.h"
#include "fight/rules/ComboHints.h"

namespace fight::testing {
namespace {

TEST(FightCard, AppliesItsChangesInsideAndOutsideTheMultiplier) {
    FightTable table;
    Fighter strong(table.config, table.catalogue, {.PunchDamageBonifier = 1}, table.nobody);
    FightCard& card = strong.InstantiateCard(table.Cards("Punch")[0]);
    card.SetComboMultiplier(ComboType::EpicCombo);
    card.ModifyDamageValue(2);
    // The damage change of 2 stays outside the multiplier of 3, while the fighter's punch bonus
    // joins the card's 5 inside it: 2 + 3 * 6 = 20.
    EXPECT_EQ(card.EffectValue(), 2 + 3 * (5 + 1));
    card.ModifyCardValue(-9);
    // The part inside the multiplier falls to 5 + 1 - 9 = -3 and stops at 0 before it is
    // multiplied, so it cannot eat up the 2 outside.
    EXPECT_EQ(card.EffectValue(), 2);
    card.ModifyDamageValue(-20);
    card.ModifyCardCost(-5);
    EXPECT_EQ(card.EffectValue(), 0);
    EXPECT_EQ(card.Cost(), 0);
}

TEST(Selection, FillsTheFirstEmptySlotWithinTheEnergyAndPaysOnAccepting) {
    FightTable table;
    Fighter& fighter = table.local;
    const FightCards hand = table.Deal("Punch Kick Grapple Punch Kick");
    hand[4]->ModifyCardCost(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fighter.SelectCard(*hand[i]));
    EXPECT_FALSE(fighter.SelectCard(*hand[3]));

    fighter.UnSelectCard(*hand[1]);
    // Taking Kick out frees 2 energy: too little for the last card at 2 + 1 = 3, enough for the
    // plain Punch, which takes the empty slot 1.
    EXPECT_FALSE(fighter.SelectCard(*hand[4]));
    EXPECT_TRUE(fighter.SelectCard(*hand[3]));
    EXPECT_EQ(fighter.PositionOf(*hand[3]), 1);

    fighter.UnSelectCard(*hand[0]);
    fighter.AcceptSelection();
    // The emptied first slot is skipped, and the rest come in slot order, not in the order of
    // picking: hand[2] was picked before hand[3].
    EXPECT_EQ(fighter.CardsSelected(), (FightCards{hand[3], hand[2]}));
    EXPECT_EQ(fighter.EnergyAvailable(), 2);
    EXPECT_EQ(fighter.EnergySpent, 4);
}

TEST(Selection, NeverGainsOrOverspendsEnergyThroughAZeroCostCard) {
    FightTable table;
    Fighter& fighter = table.local;
    const FightCards hand = table.Deal("zeroCost Punch Kick Grapple");
    fighter.SetEnergyRemaining(4);
    hand[1]->ModifyCardCost(7);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(fighter.SelectCard(*hand[i]));
    // The zeroCost card costs 2 itself and makes the card in the next slot free: 2 + 0 for the
    // Punch of 9 + 2 for the Kick.
    EXPECT_EQ(fighter.EnergyUsedOnHand(), 4);
    fighter.UnSelectCard(*hand[1]);
    fighter.UnSelectCard(*hand[2]);
    EXPECT_EQ(fighter.EnergyUsedOnHand(), 2);

    // The dear card in the last slot is free across the gap; filling the gap would make it cost again.
    ASSERT_TRUE(fighter.SelectCard(*hand[2]));
    // Kick now sits in the free slot, so the Punch after it pays in full: 2 + 0 + 9 = 11.
    fighter.SetEnergyRemaining(11);
    ASSERT_TRUE(fighter.SelectCard(*hand[1]));
    fighter.UnSelectCard(*hand[2]);
    fighter.SetEnergyRemaining(4);
    // Grapple itself would be free, but it would put the 9 back on Punch, 11 against 4: a pick is
    // judged by the new total.
    EXPECT_FALSE(fighter.SelectCard(*hand[3]));

    fighter.UnSelectCard(*hand[0]);
    // Without the zeroCost card the Punch would cost 9 of 4 energy, so it leaves the selection as
    // well.
    EXPECT_FALSE(fighter.PositionOf(*hand[1]));
    EXPECT_EQ(fighter.EnergyUsedOnHand(), 0);
}

TEST(Selection, AnOnlineOpponentPlaysOnlyWhatItsEnergyPaysFor) {
    // It gains 5 to 5 at the round's start, and 1 for each card of cost 2 that it gives up.
    const struct {
        const char* accepted;
        const char* discarded;
        bool affordable;
        int energyAfter;
    } cases[] = {
        {"Punch Kick", "", true, 1},
        {"Punch Kick Grapple", "", false, 5},
        {"Punch Kick Grapple", "Punch", true, 0},
        {"zeroCost Punch Kick", "", true, 1},
        {"Punch zeroCost Kick", "", true, 1},
        {"Punch Kick zeroCost", "", false, 5},
        {"", "Punch Kick", true, 7},
    };
    for (const auto& [accepted, discarded, affordable, energyAfter] : cases) {
        FightTable table(/*online=*/true);
        table.remote.SetEnergyRemaining(0);
        EXPECT_EQ(table.remote.MirrorSelection(table.Cards(accepted), table.Cards(discarded)), affordable)
            << accepted << " after giving up " << discarded;
        // A refused choice takes nothing and leaves the 5. Giving up Punch pays for a third card:
        // 5 + 1 - 6 = 0.
        EXPECT_EQ(table.remote.EnergyRemaining(), energyAfter) << accepted << " after giving up " << discarded;
    }
}

TEST(Selection, AnOnlineOpponentsCostsFollowItsLastingStates) {
    FightTable table(/*online=*/true);
    table.Play("exhaustion", "");
    table.remote.SetEnergyRemaining(0);
    EXPECT_FALSE(table.remote.MirrorSelection(table.Cards("Punch Kick"), {})) << "exhausted, each costs 2 + 3";
    EXPECT_EQ(table.remote.EnergyRemaining(), 5);
}

TEST(Selection, PaysForADiscardByTheCardsOwnCost) {
    // The gain is half the catalogue's cost, rounded up and at least 1. The change of -1 does not
    // count: a card of 5 lowered to 4 still earns 3, not 2.
    for (const auto& [cost, gain] : {std::pair{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}}) {
        FightTable table;
        table.catalogue.Cards["Punch"].CardUpgradeData[0].cost = cost;
        FightCard& card = *table.Deal("Punch")[0];
        card.ModifyCardCost(-1);
        table.local.SelectCard(card);
        EXPECT_EQ(table.local.DiscardCard(card), gain);
        // The card was selected when it was discarded; none of the 6 stays tied up in it.
        EXPECT_EQ(table.local.EnergyAvailable(), 6 + gain);
        EXPECT_TRUE(table.local.DrawnCards().empty());
    }
    FightTable table;
    table.config.AllowSwipeForEnergy = false;
    EXPECT_FALSE(table.local.DiscardCard(*table.Deal("Punch")[0]));
}

TEST(Selection, RefusesCardsThatTheCatalogueDoesNotHold) {
    const FightTable table;
    EXPECT_TRUE(table.catalogue.Holds({"Punch", CardClass::class3, 0}));
    // Each entry is wrong in one part: the name, a level on either side of 0, the only one held,
    // or a class made from a bare number.
    for (const player::CardState& card : {player::CardState("Headbutt", CardClass::class1, 0),
                                          {"Punch", CardClass::class1, 1},
                                          {"Punch", CardClass::class1, -1},
                                          {"Punch", CardClass(4), 0}}) {
        EXPECT_FALSE(table.catalogue.Holds(card));
    }
}

TEST(ComboHints, FollowTheSelection) {
    FightTable table;
    Fighter& fighter = table.local;
    const FightCards hand = table.Deal("Grapple:3 Kick:1 Grapple:1 Punch:3 Punch:1 Punch:3");
    ComboHints hints;
    hints.FindCombosInHand(fighter);
    EXPECT_EQ(hints.ColorCardsInReach(fighter), (FightCards{hand[0], hand[3], hand[5]}));

    for (FightCard* card : {hand[0], hand[1]}) {
        fighter.SelectCard(*card);
        hints.UpdateSpecialityCombo(*card, true);
    }
    EXPECT_TRUE(hints.ColorCardsInReach(fighter).empty());
    EXPECT_TRUE(hints.SpecialityComboPossible(fighter));
    EXPECT_EQ(hints.SpecialityCardsNeeded(), (FightCards{hand[0], hand[2]}));

    fighter.DiscardCard(*hand[2]);
    // The hints are searched for again once the hand has changed; with the second Grapple gone,
    // one of the two needed cards is missing.
    hints.FindCombosInHand(fighter);
    EXPECT_FALSE(hints.SpecialityComboPossible(fighter));
}

}  // namespace
}  // namespace fight::testing
