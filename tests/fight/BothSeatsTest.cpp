// Health and results never travel between two devices: each works them out from the accepted cards.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>

#include "FightTable.h"

namespace fight::testing {
namespace {

std::string Describe(const Fighter& fighter) {
    std::string text = fmt::format("health {} down {} lost {} best {}", fighter.HealthRemaining(), fighter.KnockedOut(),
                                   fighter.HealthLost, fighter.HighestDamageDone);
    if (fighter.KnockedOut()) return text;
    for (const StateList list : {StateList::Selection, StateList::Health, StateList::Fight}) {
        for (const auto& state : fighter.GetPlayerSpecialStates(list)) {
            text += fmt::format(", {} {}", protocol::EnumName(state.cardEffect), state.effectValue);
            text += fmt::format(" for {}", state.turns);
        }
    }
    return text;
}

/// One online match as both of its devices see it.
struct BothSeats {
    FightTable master{/*online=*/true, /*localFirst=*/true};
    FightTable guest{/*online=*/true, /*localFirst=*/false};

    explicit BothSeats(int health) {
        for (Fighter* fighter : {&master.local, &master.remote, &guest.local, &guest.remote}) {
            fighter->ModifyHealth(health - fighter->HealthRemaining());
        }
    }

    ::testing::AssertionResult AgreeAfter(const std::string& masterCards, const std::string& guestCards) {
        if (master.Over()) return ::testing::AssertionSuccess();
        master.Play(masterCards, guestCards);
        guest.Play(guestCards, masterCards);
        // After a knock-out the lasting states no longer matter, and a mirror has not caught up on them.
        const auto view = [over = master.Over()](const Fighter& first, const Fighter& second) {
            if (!over) return Describe(first) + " | " + Describe(second);
            return fmt::format("{} {} | {} {}", first.HealthRemaining(), first.KnockedOut(), second.HealthRemaining(),
                               second.KnockedOut());
        };
        const std::string here = view(master.local, master.remote);
        const std::string there = view(guest.remote, guest.local);
        if (here == there) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << masterCards << " against " << guestCards << ":\n"
                                             << here << "\n"
                                             << there;
    }
};

TEST(BothSeats, AgreeOnEveryPairOfCards) {
    const CardConfig catalogue = SmallCatalogue();
    for (const int health : {3, 8, 30}) {
        for (const auto& [first, firstData] : catalogue.Cards) {
            for (const auto& [second, secondData] : catalogue.Cards) {
                BothSeats seats(health);
                ASSERT_TRUE(seats.AgreeAfter(first + " Punch", second + " Grapple"));
                ASSERT_TRUE(seats.AgreeAfter("repeat Punch joker", "repeat Kick joker"));
            }
        }
    }
}

TEST(BothSeats, AgreeOnRandomFights) {
    const CardConfig catalogue = SmallCatalogue();
    for (unsigned seed = 0; seed < 2000; ++seed) {
        std::mt19937 random(seed);
        const auto selection = [&] {
            std::string cards;
            for (auto left = std::min<size_t>(random() % 6, 3); left > 0; --left) {
                const auto choices = random() % 2 ? 6 : catalogue.Cards.size();  // The first six are the moves.
                cards += fmt::format("{}:{} ", (catalogue.Cards.begin() + random() % choices)->first, 1 + random() % 2);
            }
            return cards;
        };
        BothSeats seats(30);
        for (int round = 0; round < 12; ++round) {
            const std::string masterCards = selection();
            ASSERT_TRUE(seats.AgreeAfter(masterCards, selection())) << "seed " << seed << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace fight::testing
