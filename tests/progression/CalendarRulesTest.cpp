/*
 * Checks the date and position rules of three reward calendars: daily cycles, season passes and
 * rotating rewards. Each test builds its configuration in memory and passes the day, time or
 * counter in, so no result depends on the real clock. The cases gather at the boundaries, and at
 * saved positions that the configuration no longer covers.
 */
#include <gtest/gtest.h>

#include "progression/rewards/RotativeRewardsConfig.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"

namespace progression {

namespace {

using protocol::DateTime;

// Days have the indices 0 to 4. The final reward can be claimed for two days beyond the end, so a
// season starting on 1 January ends on the 6th and closes on the 8th.
SeasonPassRewardData FiveDaySeason(const char* id, DateTime start) {
    SeasonPassRewardData season;
    season.id = id;
    season.rewardsPerDay.resize(5);
    season.startDate = start;
    season.endDate = start.AddDays(5);
    season.endDateStudentClaim = start.AddDays(7);
    return season;
}

// A position is a cycle and a day within it, both from 0. Day 7 of a seven-day cycle is past its
// end and moves on to the next cycle; after the last, or from an unknown one, play resumes at
// `cycleFrom`, where -1 means that the calendar is over.
TEST(DailyRewardsConfig, LeavesFinishedAndUnknownCyclesBehind) {
    const struct {
        const char* what;
        int cycleFrom;
        CalendarPosition saved, settled;
    } cases[] = {
        {"in mid-cycle", 1, {0, 6}, {0, 6}},
        {"first cycle finished", 1, {0, 7}, {1, 0}},
        {"last cycle finished", 1, {2, 7}, {1, 0}},
        {"cycle shortened under the player", 1, {1, 9}, {2, 0}},
        {"cycle removed", 1, {5, 3}, {1, 0}},
        {"calendar that does not repeat", -1, {2, 7}, {-1, 0}},
        {"calendar already over", -1, {-1, 0}, {-1, 0}},
    };
    for (const auto& [what, cycleFrom, saved, settled] : cases) {
        DailyRewardsConfig config;
        config.DailyLoginRewards.assign(3, DailyRewardData{std::vector<DailyRewardsBundle>(7)});
        config.cycleFrom = cycleFrom;
        EXPECT_EQ(config.Settle(saved), settled) << what;
    }
}

// An unclaimed day is lost once a later day comes. Index 4, the last of five, stays claimable on
// day 6, where index 3 is already lost.
TEST(SeasonPassRewardData, LosesPastDaysButNeverTheFinalOne) {
    using enum DailyRewardItemState;
    const SeasonPassRewardData season = FiveDaySeason("A", DateTime::FromParts(2030, 1, 1));
    const struct {
        int index, today;
        bool received;
        DailyRewardItemState state;
    } cases[] = {
        {1, 2, false, Lost},    {1, 2, true, Claimed}, {2, 2, false, Current}, {2, 2, true, Claimed},
        {3, 2, false, Pending}, {3, 6, false, Lost},   {4, 6, false, Current}, {4, 3, false, Pending},
    };
    for (const auto& [index, today, received, state] : cases) {
        EXPECT_EQ(season.StateOfDay(index, today, received), state) << "day " << index << " on day " << today;
    }
}

TEST(SeasonPassRewardData, CountsDownOnlyAfterTheAnnouncedEnd) {
    const SeasonPassRewardData season = FiveDaySeason("A", DateTime::FromParts(2030, 1, 1));
    EXPECT_EQ(season.GetDaysLeftToClaimFinalReward(season.endDate), -1);
    // A day that has begun counts in full: 47 hours left give 2, and the closing instant itself
    // still gives 1.
    EXPECT_EQ(season.GetDaysLeftToClaimFinalReward(season.endDate.AddHours(1)), 2);
    EXPECT_EQ(season.GetDaysLeftToClaimFinalReward(season.endDateStudentClaim), 1);
    EXPECT_EQ(season.GetDaysLeftToClaimFinalReward(season.endDateStudentClaim.AddSeconds(1)), -1);
}

TEST(SeasonPassRewardsConfig, TakesTheFirstOfOverlappingSeasons) {
    const DateTime start = DateTime::FromParts(2030, 1, 1);
    const SeasonPassRewardsConfig config{{FiveDaySeason("A", start), FiveDaySeason("B", start.AddDays(6))}};
    EXPECT_EQ(config.SeasonAt(start.AddSeconds(-1)), nullptr);
    // Both seasons are open at this instant, since A's claim period includes its last moment. The
    // earlier entry in the list wins.
    EXPECT_EQ(config.SeasonAt(start.AddDays(7))->id, "A");
    EXPECT_EQ(config.SeasonAt(start.AddDays(8))->id, "B");
}

TEST(RotativeRewardsConfig, WrapsRoundAndSurvivesAShortenedOrMissingCycle) {
    const Reward coins{.Type = RewardType::SoftCurrency, .Qty = 5};
    const Reward gems{.Type = RewardType::HardCurrency, .Qty = 2};
    const RotativeRewardsConfig config{{{"item", {coins, gems}}, {"empty", {}}}};
    using Draw = std::pair<std::optional<Reward>, int>;

    EXPECT_EQ(config.GetRotativeRewardData("item", 0), Draw(coins, 1));
    EXPECT_EQ(config.GetRotativeRewardData("item", 1), Draw(gems, 0));
    // A counter beyond the cycle wraps: 5 modulo 2 is 1, the gems, and the next counter is 0.
    EXPECT_EQ(config.GetRotativeRewardData("item", 5), Draw(gems, 0));
    // With no rewards to draw from, the counter comes back unchanged and is not wrapped by a
    // length of zero.
    EXPECT_EQ(config.GetRotativeRewardData("empty", 3), Draw(std::nullopt, 3));
    EXPECT_EQ(config.GetRotativeRewardData("unknown", 3), Draw(std::nullopt, 3));
}

}  // namespace

}  // namespace progression
