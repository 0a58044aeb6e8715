/*
 * Checks how the computer picks its cards for a round and how its deck is fitted to a student. The
 * choice cases each set up a fresh table with the computer as the remote side and compare the
 * chosen ids in order, so the order of play counts too. The better the player's record, the
 * stronger the computer's cards, and a health lead makes them weaker.
 */
#include <gtest/gtest.h>

#include "FightTable.h"
#include "fight/opponent/ComputerChoice.h"
#include "fight/opponent/ComputerDeck.h"

namespace fight::testing {
namespace {

std::string IdsOf(const std::vector<player::CardState>& cards) {
    std::string ids;
    for (const auto& card : cards) ids += (ids.empty() ? "" : " ") + card.cardID;
    return ids;
}

TEST(ComputerChoice, PlaysAsWellAsThePlayerUsuallyDoes) {
    // Against a deck of kicks a grapple is best and a punch worst; a kick ties.
    const struct {
        const char* hand;
        int won;
        int played;
        int lead;
        int energy;
        const char* chosen;
    } cases[] = {
        {"Punch Kick Grapple", 10, 10, 0, 2, "Grapple"},
        {"Punch Kick Grapple", 0, 10, 0, 2, "Punch"},
        {"Punch Kick Grapple", 10, 10, 5, 2, "Kick"},
        {"Punch Kick Grapple", 10, 10, 15, 2, "Punch"},
        {"Punch Kick Grapple", 10, 10, -9, 2, "Grapple"},
        {"Punch Kick Grapple", 2, 2, 0, 2, "Kick"},  // Two wins of two count as two of three.
        {"Punch Kick Grapple Punch", 10, 10, 0, 9, "Grapple Kick Punch"},
        {"Punch Kick Grapple", 10, 10, 0, 1, ""},
        {"Punch zeroCost", 10, 10, 0, 2, "zeroCost Punch"},
        {"block negate counter", 10, 10, 0, 2, "negate"},
    };
    for (const auto& [hand, won, played, lead, energy, chosen] : cases) {
        FightTable table;
        table.local.Deck = table.Cards("Kick Kick Kick");
        table.remote.Deck = table.Cards(hand);
        // The lead is added to the computer's health: at 10 wins of 10, a lead of 5 turns Grapple
        // into Kick, and 15 turns it into Punch.
        table.remote.ModifyHealth(lead);
        table.remote.SetEnergyRemaining(energy);
        PrepareComputerHand(table.remote);
        ChooseComputerCards(table.remote, table.local, WonPlayedRatio(won, played));
        EXPECT_EQ(IdsOf(StatesOf(table.remote.CardsSelected())), chosen) << hand << ", " << won << ", lead " << lead;
    }
}

TEST(ComputerDeck, ReplacesWhatTheStudentMayNotUse) {
    FightTable table;
    for (auto& [id, card] : table.catalogue.Cards) {
        // Punch now belongs to another dojo than the student's, so it has to give way to Kick,
        // while Grapple may stay.
        if (id != "Kick" && id != "Grapple") card.OnlyInDojo = player::StaffDojo::SorelDo;
    }
    player::StaffData student;
    student.staffDojo = player::StaffDojo::VantorZel;
    student.skillTree = {{"block", 2}, {"counter", 3}};
    auto deck = table.Cards("Punch Grapple counter");
    deck[0].level = 2;  // A level that the replacement does not have.

    const auto built = ComputerDeck{table.config, table.catalogue, student, 2, {"Grapple"}}.From(deck);
    EXPECT_EQ(IdsOf(built), "Kick Grapple block");
    // Punch went in at level 2; the Kick in its place comes out at 0.
    EXPECT_EQ(built[0].level, 0);
    // With 1 in place of 2 the third card stays counter, where above it became block.
    EXPECT_EQ((ComputerDeck{table.config, table.catalogue, student, 1}).From(deck)[2].cardID, "counter");
}

}  // namespace
}  // namespace fight::testing
