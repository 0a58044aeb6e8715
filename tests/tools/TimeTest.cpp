/*
 * Covers time taken from a server: its display as text, the clock that carries it on, tasks that
 * finish at a set moment, and the label that counts down to one. SetClock puts the shared clock at
 * kNoon, and the tests then move time on and compare with sums worked out from there.
 */
#include "ToolsTest.h"
#include "engine/core/Time.h"
#include "tools/routines/CoroutineRunner.h"
#include "tools/time/TimeManager.h"
#include "tools/time/TimerLabel.h"

namespace tools {
namespace {

using protocol::DateTime;
using protocol::TimeSpan;

const DateTime kNoon = DateTime::FromParts(2024, 6, 1, 12);

class TimeTest : public ToolsTest {
protected:
    void SetClock() { TimeManager::Instance()->SetLocalCopyOfServerTime(kNoon.Ticks); }
};

TEST(TimeText, ShowsAtMostTwoUnits) {
    const struct {
        double seconds;
        const char* text;
        const char* watch;
    } cases[] = {
        {0, "0s", "00:00"},
        {59.9, "59s", "00:59"},
        {300, "5m 0s", "05:00"},
        {3599, "59m 59s", "59:59"},
        {3 * 3600 + 9, "3h", "03:00:09"},
        {86400 + 59 * 60, "1d", "1:00:59:00"},
        {26 * 3600, "1d 2h", "1:02:00:00"},
    };
    // Fractions are cut off, not rounded: 59.9 gives 59. The second unit is the next one down, so
    // 3 hours and 9 seconds have 0 minutes and read 3h.
    for (const auto& [seconds, text, watch] : cases) {
        EXPECT_EQ(TimeManager::GetHumanFormattedTimeSpan(TimeSpan::FromSeconds(seconds)), text);
        EXPECT_EQ(TimerLabel::FormatAsWatch(TimeSpan::FromSeconds(seconds)), watch);
    }
    EXPECT_EQ(TimeManager::GetHumanFormattedTimeSpan(TimeSpan::FromSeconds(300), false), "5m");
    EXPECT_EQ(TimeManager::GetHumanFormattedTimeSpan(TimeSpan::FromSeconds(-90)), "-30s");
    EXPECT_EQ(TimeManager::GetRichHumanFormattedTimeSpan(TimeSpan::FromHours(53)),
              "2<size=75>d</size> 5<size=75>h</size>");
}

TEST_F(TimeTest, TheClockRunsOnRealTimeFromTheServersAndIgnoresTheDevicesDate) {
    game.JumpClock(500);
    EXPECT_FALSE(TimeManager::Instance()->Initialized());
    SetClock();
    EXPECT_THROW(TimeManager::Instance()->SetLocalCopyOfServerTime(-1), std::out_of_range);

    engine::Clock::Set(DateTime::FromParts(2099, 1, 1));
    // Neither a device date of 2099 nor a stopped time scale may disturb the 600 seconds.
    engine::Time::SetTimeScale(0);
    game.Pause(600);
    EXPECT_NEAR((Now() - kNoon).TotalSeconds(), 600, 0.2);
}

TEST_F(TimeTest, ATaskCallsBackOnceShortlyAfterItsFinishUnlessStopped) {
    SetClock();
    // stopped is a copy, so stopping it leaves plain running.
    TimedTask plain(TimeSpan::FromSeconds(1)), stopped = plain, rushed(TimeSpan::FromHours(1));
    std::string done;
    tools::Run(plain.StartTask([&] { done += "plain "; }));
    tools::Run(stopped.StartTask([&] { done += "stopped "; }));
    tools::Run(rushed.StartTask([&] { done += "rushed "; }));
    stopped.StopTask();
    rushed.FinishTask();
    game.Wait(1);
    // One second in, plain has not called back yet; it does so within the next 0.3.
    EXPECT_EQ(done, "rushed ");
    game.Wait(0.3);
    EXPECT_EQ(done, "rushed plain ");
    EXPECT_EQ(plain.GetTimeLeftText(), "0s");
}

TEST_F(TimeTest, ALoadedTaskKeepsItsLengthAndWaitsForTheClock) {
    auto task = protocol::FromJson<TimedTask>(protocol::ToJson(TimedTask(TimeSpan::FromSeconds(30 * 3600 + 307))));
    EXPECT_EQ(task.Hours, 30);
    EXPECT_EQ(task.TotalTime(), TimeSpan::FromSeconds(30 * 3600 + 307));

    bool done = false;
    tools::Run(task.ResumeTask([&] { done = true; }));
    game.Wait(1);
    EXPECT_FALSE(done);
    SetClock();
    game.Step();
    // The task was not started before it was saved, so it counts as finished once there is a
    // clock, despite its 30 hours.
    EXPECT_TRUE(done);
}

TEST_F(TimeTest, ALabelCountsWhileActiveAndCanBeRestartedFromItsOwnEnd) {
    SetClock();
    auto* timer = Show<TimerLabel>(R"(TimerLabelView { objectName: "timer" })");
    int ended = 0;
    timer->Init(std::make_shared<TimedTask>(), true, [&] { ended += 10; });  // Long past.
    timer->Init(kNoon.AddSeconds(1), true, [&] { ended += 100; });           // Replaced at once.
    timer->Init(kNoon.AddSeconds(2.5), true, [&] { timer->Init(kNoon.AddSeconds(90.5), true, [&] { ++ended; }); });
    EXPECT_EQ(game.TextOf("timer"), "2s");
    game.Wait(3.2);
    // The callback's new end is 90.5 seconds after noon; 3.2 have passed, so 87.3 remain, cut to
    // 1m 27s.
    EXPECT_EQ(game.TextOf("timer"), "1m 27s");

    timer->SetActive(false);
    game.JumpClock(60);
    timer->SetActive(true);
    // The label catches up on activation without a frame: 87.3 - 60 = 27.3.
    EXPECT_EQ(game.TextOf("timer"), "27s");
    game.Wait(30);
    timer->SetActive(false);
    timer->SetActive(true);
    // 10 for the end already past at Init and 1 for the final one. The replaced timer adds no 100,
    // and switching the label on again does not repeat a call.
    EXPECT_EQ(ended, 11);
}

}  // namespace
}  // namespace tools
