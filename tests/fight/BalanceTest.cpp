/*
 * Plays whole fights by the rules, with the game's own configuration, and checks how often each
 * side wins. A Side pairs a student with a strategy; Fight builds a fighter and a shuffled deck
 * for both and plays rounds until a knock-out or until one side has no cards left. One test pits
 * the students against each other, the other pits two ways of playing against the computer. The
 * fixture takes the driver past the first screens before the configuration is read. Decks and
 * pairings are random, so the limits are margins and not exact rates.
 */
#include <gtest/gtest.h>

#include "FightTable.h"
#include "engine/core/Random.h"
#include "fight/match/FightOutcome.h"
#include "fight/opponent/ComputerChoice.h"
#include "fight/opponent/ComputerDeck.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "support/Tactics.h"
#include "support/Veteran.h"

namespace fight::testing {
namespace {

using player::StaffData;
using shell::GameConfig;

// Two students meet 80 times, 40 with each of them in the first seat.
constexpr int kFightsASeat = 40;

/// Fights between the game's own students and starter decks, by the rules alone.
class Balance : public ::testing::Test {
protected:
    using Strategy = std::function<void(Fighter& self, const Fighter& opponent)>;

    Balance() { support::PassFirstScreens(_game); }

    static const std::vector<StaffData>& Students() { return GameConfig::StaffConfig().StaffList; }

    // Judges by its own hand alone and plays the chosen cards in the order given.
    static void Sensibly(Fighter& self, const Fighter&) {
        for (FightCard* card : support::ChooseCards(self)) self.PlayAtBaseCost(*card);
    }

    /// Takes whatever it can afford from left to right.
    static void Carelessly(Fighter& self, const Fighter&) {
        for (FightCard* card : FightCards(self.DrawnCards())) {
            // Both limits are read again for each card, since playing one uses a slot and energy.
            // A card that costs too much is passed over, and a cheaper one further right may still
            // be played.
            const bool hasRoom = std::ssize(self.CardsSelected()) < Fighter::c_slotCount;
            if (hasRoom && self.BaseCostOfNext(*card) <= self.EnergyRemaining()) self.PlayAtBaseCost(*card);
        }
    }

    static Strategy Computer(float wonPlayedRatio) {
        return [=](Fighter& self, const Fighter& opponent) { ChooseComputerCards(self, opponent, wonPlayedRatio); };
    }

    // The student is held by reference and must outlive the Side.
    struct Side {
        const StaffData& student;
        Strategy strategy;
        bool variesDeck = false;
    };

    /// 1 when the first side wins, a half for a draw.
    static double Fight(const Side& first, const Side& second, int level) {
        // Both fighters are given this listener, so it is declared before them and destroyed after
        // them.
        FighterListener nobody;
        Fighter a(GameConfig::FightingConfig(), GameConfig::CardsConfig(), ProfileOf(first.student, level), nobody);
        Fighter b(GameConfig::FightingConfig(), GameConfig::CardsConfig(), ProfileOf(second.student, level), nobody);
        a.Deck = DeckOf(first, level);
        b.Deck = DeckOf(second, level);
        while (!ResultByKnockOut(a, b) && CardsLeft(a) > 0 && CardsLeft(b) > 0) PlayRound(a, first, b, second);
        // A knock-out decides first. Otherwise the fight ended for want of cards, and the cards
        // left on each side are taken into account. The result is seen from the first side.
        const auto result = ResultByKnockOut(a, b).value_or(ResultByCards(a, CardsLeft(a), b, CardsLeft(b)));
        return result == EndScreenType::Winner ? 1 : result == EndScreenType::Draw ? 0.5 : 0;
    }

    /// Of each student against all the others, from both seats, with the computer at its best on both sides.
    static std::vector<double> WinRates(int level) {
        const auto& students = Students();
        // What one fight adds to a rate, so that winning them all gives 1. With 5 students each
        // has 2 * 40 * 4 = 320 fights, and a win adds 1/320. There must be at least two students.
        const double share = 1.0 / static_cast<double>(2 * kFightsASeat * (students.size() - 1));
        std::vector<double> rates(students.size());
        for (std::size_t first = 0; first < students.size(); ++first) {
            for (std::size_t second = 0; second < students.size(); ++second) {
                for (int fight = 0; first != second && fight < kFightsASeat; ++fight) {
                    const double score = Fight({students[first], Computer(1)}, {students[second], Computer(1)}, level);
                    rates[first] += share * score;
                    // What one side gains the other loses, so the rates average a half whatever
                    // happens, and a strong student shows up as weaker others.
                    rates[second] += share * (1 - score);
                }
            }
        }
        return rates;
    }

    /// The computer follows the record as it does in the game.
    static double WinRateAgainstTheComputer(const Strategy& strategy) {
        constexpr int kFights = 800;
        int won = 0;
        for (int played = 0; played < kFights; ++played) {
            // The ratio comes from the fights before this one, so the computer's play shifts as
            // the record grows.
            const Side computer{engine::Random::Pick(Students()), Computer(WonPlayedRatio(won, played)), true};
            // A draw scores a half and so does not count as won.
            won += Fight({engine::Random::Pick(Students()), strategy}, computer, 0) == 1;
        }
        return static_cast<double>(won) / kFights;
    }

private:
    // Levels count from 0 here, as an index into the upgrade data.
    static FighterProfile ProfileOf(const StaffData& student, int level) {
        const auto& bonus = student.specificStaffUpgradeData.at(level);
        return {bonus.fighterExtraHealth, bonus.punchExtraDamage, bonus.kickExtraDamage, bonus.grappleExtraDamage,
                student.specialtyCombo};
    }

    static std::vector<player::CardState> DeckOf(const Side& side, int level) {
        std::vector<player::CardState> deck;
        for (const auto& line : side.student.initialDeck)
            deck.insert(deck.end(), line.amount, {line.cardID, line.cardClass, 0});
        engine::Random::Shuffle(deck);
        if (!side.variesDeck) return deck;
        // The computer's deck is made from the deck already shuffled, and takes a level that
        // counts from 1.
        return ComputerDeck{GameConfig::FightingConfig(), GameConfig::CardsConfig(), side.student, level + 1}.From(
            deck);
    }

    // The hand counts too, so a fight goes on with an empty deck while cards are still held.
    static int CardsLeft(const Fighter& fighter) {
        return static_cast<int>(fighter.Deck.size() + fighter.DrawnCards().size());
    }

    static void PlayRound(Fighter& a, const Side& first, Fighter& b, const Side& second) {
        // Both fighters are made ready before either chooses, because a strategy may look at its
        // opponent.
        for (Fighter* fighter : {&a, &b}) {
            fighter->ApplySpecialStates(StateList::Health);
            PrepareComputerHand(*fighter);
            fighter->IncrementEnergyPerTurn();
        }
        first.strategy(a, b);
        second.strategy(b, a);
        Resolve(a, b);
    }

    support::Driver _game;
};

TEST_F(Balance, NoStudentOrDojoDominates) {
    for (const int level : {1, GameConfig::StaffConfig().StaffMaxLevel()}) {
        // The level shown counts from 1, the one passed on from 0.
        const std::vector<double> rates = WinRates(level - 1);
        std::vector<double> vantor;
        std::string line;
        for (std::size_t index = 0; index < rates.size(); ++index) {
            const StaffData& student = Students()[index];
            EXPECT_NEAR(rates[index], 0.5, 0.1) << student.id << " at level " << level;
            if (student.staffDojo == player::StaffDojo::VantorZel) vantor.push_back(rates[index]);
            line += fmt::format(" {} {:.0f}", student.id, 100 * rates[index]);
        }
        const double rate = std::reduce(vantor.begin(), vantor.end()) / static_cast<double>(vantor.size());
        // The margin is narrower than a single student's, as a mean over several students varies
        // less: 0.58 passes for one student but not for the dojo.
        EXPECT_NEAR(rate, 0.5, 0.03) << "Vantor Zel at level " << level;
        fmt::print("Level {}: Vantor Zel wins {:.1f} %;{}\n", level, 100 * rate, line);
    }
}

TEST_F(Balance, TheComputerCanBeBeatenButNotAlways) {
    const double sensible = WinRateAgainstTheComputer(Sensibly);
    const double careless = WinRateAgainstTheComputer(Carelessly);
    fmt::print("sensible play wins {:.0f} %, careless play {:.0f} %\n", 100 * sensible, 100 * careless);
    EXPECT_NEAR(sensible, 0.67, 0.1);
    EXPECT_NEAR(careless, 0.52, 0.1);
    // The two ranges overlap, from 0.57 to 0.62, so the order has to be checked by itself.
    EXPECT_GT(sensible, careless);
}

}  // namespace
}  // namespace fight::testing
