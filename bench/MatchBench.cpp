// Measures the signing of a deck for a match, and what the main thread's frames cost while a search signs it beside
// them, frame after frame on real time, as on a player's device.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <thread>
#include <vector>

#include "Measures.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/wire/SignedDeck.h"
#include "player/progress/VZProfile.h"
#include "support/Veteran.h"

namespace {

using bench::Median;
using bench::Report;

using Clock = std::chrono::steady_clock;
constexpr int kSignings = 7;
constexpr int kMostFrames = 3000;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    support::Driver::PrepareProcess(false);
    const QGuiApplication application(argc, argv);
    support::Driver driver({.throwsOnProblems = false, .waitsForBackground = false});
    support::StartAsVeteran(driver);

    const auto deck = player::VZProfile::Instance()->GetDeckForMatch("Tobiah");
    std::vector<double> signings;
    for (int signing = 0; signing < kSignings; ++signing) {
        const Clock::time_point start = Clock::now();
        if (!matchmaking::SignedDeck::Sign(deck)) return 1;
        signings.push_back(SecondsSince(start));
    }
    std::ranges::sort(signings);

    // From the touch on the student until the deck is signed, frame by frame.
    driver.Tap("home.fight");
    driver.Tap("mode.SingleFight");
    driver.Press(driver.Find("student.Tobiah").point);
    double longestFrame = 0;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(support::Driver::kFrame));
    Clock::time_point nextFrame = Clock::now();
    for (int frame = 0; frame == 0 || !matchmaking::MatchmakingManager::Instance()->EncryptionReady(); ++frame) {
        if (frame == kMostFrames) return 1;
        std::this_thread::sleep_until(nextFrame);
        const Clock::time_point start = Clock::now();
        frame == 0 ? driver.Release() : driver.Step();
        longestFrame = std::max(longestFrame, SecondsSince(start));
        nextFrame = std::max(nextFrame + frameTime, Clock::now());
    }

    Report("deck_signing_median", 1000 * Median(signings), "ms");
    Report("search_longest_frame", 1000 * longestFrame, "ms");
    for (const std::string& problem : driver.Log().Take())
        fmt::print(stderr, "bench_match: the game reported: {}\n", problem);
}
