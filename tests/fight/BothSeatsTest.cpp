// Health and results never travel between two devices: each works them out from the accepted cards.

#include <QtGlobal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <utility>

#include "FightTable.h"
#include "player/staff/StaffConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Veteran.h"

namespace fight::testing {
namespace {

// Puts a fighter's state into one line of text, so that two views can be compared as strings and a
// difference can be read in the failure message.
std::string Describe(const Fighter& fighter) {
    std::string text = fmt::format("health {} down {} lost {} best {}", fighter.HealthRemaining(), fighter.KnockedOut(),
                                   fighter.HealthLost, fighter.HighestDamageDone);
    if (fighter.KnockedOut()) return text;
    // States are listed in the order the fighter keeps them, so a different order counts as a
    // disagreement too.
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
    // The local fighter of one table is the remote one of the other. The opposite values of
    // localFirst make both tables put the same fighter first.
    FightTable master{/*online=*/true, /*localFirst=*/true};
    FightTable guest{/*online=*/true, /*localFirst=*/false};

    // ModifyHealth takes a difference: to get from 30 to 8 it is given -22. All four fighters are
    // set, or the two views would differ from the start.
    explicit BothSeats(int health) {
        for (Fighter* fighter : {&master.local, &master.remote, &guest.local, &guest.remote}) {
            fighter->ModifyHealth(health - fighter->HealthRemaining());
        }
    }

    /// The two students of a match under the game's own rules and cards.
    BothSeats(const FightingConfig& rules, const CardConfig& cards, const FighterProfile& first,
              const FighterProfile& second)
        : master(rules, cards, first, second, /*localFirst=*/true),
          guest(rules, cards, second, first, /*localFirst=*/false) {}

    ::testing::AssertionResult AgreeAfter(const std::string& masterCards, const std::string& guestCards) {
        // One table turns both texts into cards, so both seats are given the very same hands.
        return AgreeAfter(master.Cards(masterCards), master.Cards(guestCards));
    }

    /// Compares the healths after every slot, and everything else after the round.
    ::testing::AssertionResult AgreeAfter(const std::vector<player::CardState>& masterHand,
                                          const std::vector<player::CardState>& guestHand) {
        // Once the fight is over there is nothing left to compare, so callers can run a fixed
        // number of rounds without asking whether it has ended.
        if (master.Over()) return ::testing::AssertionSuccess();
        const std::string masterCards = Listed(masterHand);
        const std::string guestCards = Listed(guestHand);
        // A table takes its own local hand first, so the hands change places for the guest. Both
        // must give the same answer on whether the round is played; if neither plays it, the slots
        // are skipped and only the final views are compared.
        const bool masterPlays = master.Reveal(masterHand, guestHand);
        if (masterPlays != guest.Reveal(guestHand, masterHand)) return Disagree(masterCards, guestCards, "the start");
        for (int slot = 0; masterPlays && slot < Fighter::c_slotCount; ++slot) {
            master.ResolveSlot(slot);
            guest.ResolveSlot(slot);
            // The guest's fighters are passed in reverse, so that the same person comes first in
            // both texts. Comparing after each slot names the one where the tables part, counted
            // from 1 in the message.
            if (Healths(master.local, master.remote) != Healths(guest.remote, guest.local)) {
                return Disagree(masterCards, guestCards, fmt::format("slot {}", slot + 1));
            }
        }
        if (View(master.local, master.remote) != View(guest.remote, guest.local)) {
            return Disagree(masterCards, guestCards, "the end");
        }
        return ::testing::AssertionSuccess();
    }

private:
    // Lists a hand as id, class and level for the failure message, so that the round can be set up
    // again by hand.
    static std::string Listed(const std::vector<player::CardState>& cards) {
        std::string text;
        for (const auto& card : cards) {
            text += fmt::format("{}:{}:{} ", card.cardID, protocol::EnumName(card.cardClass), card.level);
        }
        return text;
    }

    // Leaves out the lasting states, which are compared only at the end of a round.
    static std::string Healths(const Fighter& first, const Fighter& second) {
        return fmt::format("{} {} | {} {}", first.HealthRemaining(), first.KnockedOut(), second.HealthRemaining(),
                           second.KnockedOut());
    }

    // After a knock-out the lasting states no longer matter, and a mirror has not caught up on them.
    std::string View(const Fighter& first, const Fighter& second) const {
        // The master's table alone picks the form, so both views are always written alike and can
        // be compared.
        return master.Over() ? Healths(first, second) : Describe(first) + " | " + Describe(second);
    }

    ::testing::AssertionResult Disagree(const std::string& masterCards, const std::string& guestCards,
                                        const std::string& where) const {
        // The master's view stands above the guest's with the fighters in the same order, so
        // differing values can be compared line against line.
        return ::testing::AssertionFailure() << masterCards << " against " << guestCards << ", at " << where << ":\n"
                                             << View(master.local, master.remote) << "\n"
                                             << View(guest.remote, guest.local);
    }
};

TEST(BothSeats, AgreeOnEveryPairOfCards) {
    const CardConfig catalogue = SmallCatalogue();
    // With little health a knock-out can come early in a round, while 30 leaves more room for
    // lasting effects.
    for (const int health : {3, 8, 30}) {
        for (const auto& [first, firstData] : catalogue.Cards) {
            for (const auto& [second, secondData] : catalogue.Cards) {
                // Each ordered pair gets new tables, so nothing carries over from the pair before.
                BothSeats seats(health);
                ASSERT_TRUE(seats.AgreeAfter(first + " Punch", second + " Grapple"));
                // A second round on the same tables lets what the first pair left behind take
                // effect.
                ASSERT_TRUE(seats.AgreeAfter("repeat Punch joker", "repeat Kick joker"));
            }
        }
    }
}

TEST(BothSeats, AgreeOnRandomFights) {
    const CardConfig catalogue = SmallCatalogue();
    for (unsigned seed = 0; seed < 2000; ++seed) {
        // The seed fixes the whole fight, so a failure can be repeated from the seed in its
        // message.
        std::mt19937 random(seed);
        const auto selection = [&] {
            std::string cards;
            // The remainder is 0 to 5 and is cut to 3, so half of the hands have three cards, and
            // an empty hand comes up once in six.
            for (auto left = std::min<size_t>(random() % 6, 3); left > 0; --left) {
                // Half of the draws are made among the moves alone, so that they turn up often
                // beside the cards with other effects.
                const auto choices = random() % 2 ? 6 : catalogue.Cards.size();  // The first six are the moves.
                cards += fmt::format("{}:{} ", (catalogue.Cards.begin() + random() % choices)->first, 1 + random() % 2);
            }
            return cards;
        };
        BothSeats seats(30);
        for (int round = 0; round < 12; ++round) {
            // The master's hand is drawn in a statement of its own, because C++ does not fix the
            // order in which arguments are evaluated, and the hands could otherwise change places.
            const std::string masterCards = selection();
            ASSERT_TRUE(seats.AgreeAfter(masterCards, selection())) << "seed " << seed << ", round " << round;
        }
    }
}

/// Random matches of the game's students, at random levels, with their own decks of cards at random levels.
TEST(BothSeats, AgreeOnRandomFightsOfTheGamesStudentsAndCards) {
    support::Driver game;
    support::PassFirstScreens(game);
    const FightingConfig& rules = shell::GameConfig::FightingConfig();
    const CardConfig& cards = shell::GameConfig::CardsConfig();
    const std::vector<player::StaffData>& students = shell::GameConfig::StaffConfig().StaffList;
    const int studentLevels = shell::GameConfig::StaffConfig().StaffMaxLevel();
    // The variable multiplies the number of fights: 5 gives 10000. Unset or not a number it reads
    // as 0, which is raised to 1 and gives 2000.
    const int fights = 2000 * std::max(qEnvironmentVariableIntValue("VZ_SOAK"), 1);

    for (unsigned seed = 0; std::cmp_less(seed, fights); ++seed) {
        std::mt19937 random(seed);
        // Gives a number from 0 to end - 1, so end must not be 0.
        const auto below = [&](std::size_t end) { return random() % end; };
        const auto side = [&] {
            const player::StaffData& student = students[below(students.size())];
            // Counts from 0, as an index into the upgrade data.
            const auto level = static_cast<int>(below(studentLevels));
            const auto& bonus = student.specificStaffUpgradeData.at(level);
            const FighterProfile profile{bonus.fighterExtraHealth, bonus.punchExtraDamage, bonus.kickExtraDamage,
                                         bonus.grappleExtraDamage, student.specialtyCombo};
            std::vector<player::CardState> deck;
            const auto add = [&](const std::string& id, CardClass cardClass) {
                // Card levels count from 0 as well: a card with a maximum of 5 gets 0 to 4. The id
                // must be in the catalogue.
                deck.emplace_back(id, cardClass, static_cast<int>(below(cards.Find(id)->CardMaxLevel())));
            };
            for (const auto& line : student.initialDeck) {
                // Copies are added one by one, so that each gets its own random level.
                for (int copy = 0; copy < line.amount; ++copy) add(line.cardID, line.cardClass);
            }
            for (const auto& skill : student.skillTree) {
                // Unlock levels count from 1, so a student at level 0 already has the skills that
                // unlock at 1.
                if (skill.LvlToUnlock <= level + 1) add(skill.sinergyCardID, CardClass::wild);
            }
            return std::pair(profile, deck);
        };
        const auto [masterProfile, masterDeck] = side();
        const auto [guestProfile, guestDeck] = side();
        const auto selection = [&](const std::vector<player::CardState>& deck) {
            std::vector<player::CardState> hand;
            // Draws up to three cards and leaves the deck as it is, so a card can come twice in a
            // hand and again in later rounds. The deck must not be empty.
            for (auto left = std::min<std::size_t>(below(6), 3); left > 0; --left)
                hand.push_back(deck[below(deck.size())]);
            return hand;
        };
        BothSeats seats(rules, cards, masterProfile, guestProfile);
        for (int round = 0; round < 12; ++round) {
            // Drawn before the guest's hand, so that the seed leads to the same two hands whatever
            // the order of evaluation.
            const auto masterHand = selection(masterDeck);
            ASSERT_TRUE(seats.AgreeAfter(masterHand, selection(guestDeck))) << "seed " << seed << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace fight::testing
