// Measures whole fights against the computer, played by touch as a player would, without drawing.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <vector>

#include "Measures.h"
#include "support/Driver.h"
#include "support/Veteran.h"

namespace {

using bench::Median;
using bench::Report;

using Clock = std::chrono::steady_clock;

constexpr unsigned kFights = 5;

/// From the touch on the student to the results screen, in seconds of the wall clock.
double OneFight(support::Driver& driver) {
    driver.Tap("home.fight");
    driver.Tap("mode.SingleFight");
    const Clock::time_point start = Clock::now();
    driver.Tap("student.Tobiah");
    driver.UntilScene("ChampionshipScene", 600);
    support::PlayFight(driver);
    driver.Tap("showResults");
    driver.UntilScene("FightingTally", 60);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    support::Driver::PrepareProcess(false);
    const QGuiApplication application(argc, argv);
    std::vector<double> seconds;
    for (unsigned fight = 0; fight < kFights; ++fight) {
        // A new player each time, since a lost fight rests the student.
        support::Driver driver({.seed = fight + 1});
        support::StartAsVeteran(driver);
        seconds.push_back(OneFight(driver));
    }
    Report("fight_vs_computer_median", Median(seconds), "s", 2);
    Report("fight_vs_computer_longest", *std::ranges::max_element(seconds), "s", 2);
}
