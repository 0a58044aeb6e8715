/*
 * Checks how cards, card lists, staff and keys are turned into bytes and back, and how a signed
 * deck and an opponent's view of it work together. The payload tests compare against hand-written
 * bytes, so a change of layout shows up even if encoder and decoder change alike. In the deck
 * tests the opponent's side picks signatures, the owner's side turns them into cards, and the
 * opponent then verifies those cards against what it dealt. Both sides change state as they go, so
 * the order of the calls in a test matters.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "matchmaking/wire/OpponentDeck.h"
#include "matchmaking/wire/SignedDeck.h"
#include "matchmaking/wire/WirePayloads.h"

namespace matchmaking {
namespace {

player::CardState Card(std::string id, int level = 0) {
    player::CardState card;
    card.cardID = std::move(id);
    card.cardClass = fight::CardClass::class3;
    card.level = level;
    return card;
}

TEST(WirePayloads, ACardHasOneByteForm) {
    // Numbers take four bytes, lowest first: length 3, the text, then the class, where class3 is
    // written as 2, then level 1.
    const Bytes bytes = {3, 0, 0, 0, 'a', 'b', 'c', 2, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(Encode(Card("abc", 1)), bytes);
    EXPECT_EQ(Encode(DecodeCardState(bytes).value()), bytes);
}

TEST(WirePayloads, ListsStudentsAndKeysSurviveTheWire) {
    const std::vector<Bytes> arrays = {{1, 2, 3}, {}, {255}};
    EXPECT_EQ(DecodeByteArrays(Encode(arrays)), arrays);
    const RsaPublicKey key = {{1, 0, 1}, {0xC0, 0xFF}};
    EXPECT_EQ(DecodePublicKey(Encode(key)), key);

    const auto student = DecodeFightStaffState({2, 0, 0, 0, 'T', 'o', 4, 0, 0, 0, 255, 255, 255, 255});
    ASSERT_TRUE(student);
    EXPECT_EQ(student->id, "To");
    EXPECT_EQ(student->level, 4);
    EXPECT_EQ(student->selectedSkinID, "");
}

TEST(WirePayloads, RefusesWhatIsNotExactlyItsFields) {
    // An empty card takes twelve bytes, three numbers of four, so eleven is short and thirteen
    // leaves one over. The length 254, 255, 255, 255 reads as -2.
    const struct {
        const char* fault;
        Bytes bytes;
    } cards[] = {
        {"empty", {}},
        {"text beyond the payload", {99, 0, 0, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative length", {254, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"bad UTF-8", {1, 0, 0, 0, 0xC3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"short number", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"byte left over", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [fault, bytes] : cards) {
        EXPECT_FALSE(DecodeCardState(bytes)) << fault;
    }
    EXPECT_FALSE(DecodeByteArrays({255, 255, 255, 127, 0, 0, 0, 0})) << "a count beyond the bytes";
    EXPECT_FALSE(DecodeByteArrays({255, 255, 255, 255})) << "a negative count";
}

class CardDeal : public testing::Test {
protected:
    // The opponent chooses which signatures are dealt, with a hand limit of five, and the owner
    // gives up the matching cards.
    std::vector<player::CardState> Draw(int amount) { return own.Take(seen.Deal(amount, 5)); }

    SignedDeck own = SignedDeck::Sign({Card("Jab"), Card("Jab"), Card("Hook"), Card("Shove"), Card("Cross"),
                                       Card("Tackle"), Card("Suplex")})
                         .value();
    OpponentDeck seen{own.Signatures(), own.PublicKey()};
};

TEST_F(CardDeal, PublishesASignaturePerCardAndEqualOnesForEqualCards) {
    const auto signatures = own.Signatures();
    ASSERT_EQ(signatures.size(), 7u);
    EXPECT_EQ(signatures[0].size(), 128u);
    EXPECT_EQ(signatures[0], signatures[1]);
    EXPECT_NE(signatures[0], signatures[2]);
    EXPECT_TRUE(own.Take({Bytes(128, 7)}).empty());
}

// Of seven cards three are dealt, then two of the four asked for, since five is the limit. Showing
// three makes room again, and the last two cards follow.
TEST_F(CardDeal, DealsUpToTheHandLimitUntilTheDeckIsEmpty) {
    EXPECT_TRUE(Draw(-1).empty());
    const auto hand = Draw(3);
    EXPECT_EQ(Draw(4).size(), 2u);
    EXPECT_TRUE(seen.Verify(hand));
    EXPECT_EQ(seen.HandSize(), 2);
    EXPECT_EQ(Draw(3).size(), 2u);
    EXPECT_TRUE(Draw(1).empty());
    EXPECT_EQ(own.Size(), 0);
}

TEST_F(CardDeal, HoldsAShownCardAgainstTheHandThatWasDealt) {
    const auto hand = Draw(3);
    std::vector<player::CardState> neverDealt;
    for (const auto& card : own.Take(own.Signatures())) {
        // Two cards are equal Jabs, so one left in the deck may match one in the hand. Such a card
        // would rightly verify and is left out.
        if (std::ranges::find(hand, card) == hand.end()) neverDealt.push_back(card);
    }
    ASSERT_FALSE(neverDealt.empty());
    for (const auto& card : neverDealt) EXPECT_FALSE(seen.Verify({card})) << card.cardID << " is still in the deck";
    EXPECT_FALSE(seen.Verify({Card(hand[0].cardID, 2)})) << "a level that was not signed";
    // The refused attempts above must not have used up the hand.
    EXPECT_TRUE(seen.Verify(hand));
    EXPECT_EQ(seen.HandSize(), 0);
    EXPECT_FALSE(seen.Verify({hand[0]})) << "shown a second time";
}

TEST_F(CardDeal, NothingVerifiesUnderAMissingOrAbsurdKey) {
    for (const RsaPublicKey& key : {RsaPublicKey{}, RsaPublicKey{{0}, {0}}, RsaPublicKey{{3}, Bytes(60000, 255)}}) {
        OpponentDeck deck(own.Signatures(), key);
        deck.Deal(5, 5);
        EXPECT_FALSE(deck.Verify({Card("Jab")}));
    }
}

TEST(SignedDeck, GivesNothingOnceCancelled) {
    std::stop_source cancel;
    // The stop is requested before signing begins, so the outcome does not depend on timing.
    cancel.request_stop();
    EXPECT_FALSE(SignedDeck::Sign({Card("Jab")}, cancel.get_token()));
}

}  // namespace
}  // namespace matchmaking
