/*
 * Checks that a deck being edited refuses a card with the reason for the first limit it meets, and
 * that it can tell whether it still matches the lines it was built from. A deck is built from
 * limits and saved lines, then changed through Add and Remove, and the effect is read back through
 * DiffersFrom, CanBeSaved and the counts.
 */
#include <gtest/gtest.h>

#include "progression/deck/WorkingDeck.h"

namespace progression {

namespace {

using enum fight::CardClass;

constexpr DeckConfiguration kSmallLimits{
    .AmountOfCards = 6, .MaxPerColorCard = 3, .MaxPerMoveCard = 2, .MaxWildCards = 1};

TEST(WorkingDeck, RefusesACardAtTheFirstLimitItMeets) {
    using enum DeckRefusal;
    const struct {
        const char* what;
        WorkingDeck::Lines lines;
        player::DeckCardState card;
        std::optional<DeckRefusal> refusal;
    } cases[] = {
        {"full deck", {{"A", class1, 3}, {"B", class2, 3}}, {"C", class3}, CardsExceeded},
        {"colour before copies", {{"A", class1, 2}, {"B", class1, 1}}, {"A", class1}, ColorExceeded},
        {"colour already over", {{"A", class1, 2}, {"B", class1, 2}}, {"C", class1}, ColorExceeded},
        {"wild cards", {{"W", wild, 1}}, {"X", wild}, WildCardsExceeded},
        {"copies", {{"A", class1, 2}}, {"A", class1}, MoveExceeded},
        {"same card in another colour", {{"A", class1, 2}}, {"A", class2}, std::nullopt},
    };
    for (const auto& [what, lines, card, refusal] : cases) {
        // The constructor takes lines that already pass a limit, such as four cards of a colour
        // that allows three, so a test for equality in Add would miss them.
        WorkingDeck deck(kSmallLimits, lines);
        EXPECT_EQ(deck.Add(card.cardID, card.cardClass), refusal) << what;
        EXPECT_EQ(deck.DiffersFrom(lines), !refusal) << what;
    }

    WorkingDeck overCopies({.AmountOfCards = 9, .MaxPerColorCard = 9, .MaxPerMoveCard = 2}, {{"A", class1, 3}});
    EXPECT_EQ(overCopies.Add("A", class1), MoveExceeded);
}

TEST(WorkingDeck, IsUnchangedOnceARemovedCardIsBack) {
    const WorkingDeck::Lines saved = {{"A", class1, 1}, {"B", class1, 2}, {"C", class2, 2}, {"W", wild, 1}};
    WorkingDeck deck(kSmallLimits, saved);
    EXPECT_TRUE(deck.CanBeSaved());

    deck.Remove("A", class1);
    deck.Remove("B", class1);
    EXPECT_EQ(deck.GetLines().size(), 3u);
    EXPECT_EQ(deck.CountOf(class1), 1);
    EXPECT_FALSE(deck.CanBeSaved());
    EXPECT_TRUE(deck.DiffersFrom(saved));

    // Only A's line vanished, as B kept one copy. Once A is back, the deck must compare equal
    // wherever its new line lands.
    deck.Add("B", class1);
    deck.Add("A", class1);
    EXPECT_TRUE(deck.CanBeSaved());
    EXPECT_FALSE(deck.DiffersFrom(saved));
}

}  // namespace

}  // namespace progression
