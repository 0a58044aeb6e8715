/*
 * Checks how refusals are thinned out in the log: the first of a kind is written at once, and
 * later ones are counted until a summary falls due. The fixture swaps the default logger for one
 * that writes to memory. The test hands its own times to Note and Flush, so minutes pass without
 * waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "server/refusals/Refusals.h"

namespace server {
namespace {

using testing::ElementsAre;

class RefusalsLog : public testing::Test {
protected:
    void SetUp() override {
        _former = spdlog::default_logger();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("refusals", _sink));
        _sink->set_pattern("%v");
    }
    void TearDown() override { spdlog::set_default_logger(_former); }

    /// Those written since the last call.
    std::vector<std::string> Lines() {
        // The sink returns its whole buffer again, so _taken skips what earlier calls gave. That
        // works while a test writes no more than the 100 lines the ring holds, because dropping
        // the oldest would shift the positions.
        std::vector<std::string> lines = _sink->last_formatted();
        for (std::string& line : lines) line.pop_back();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(_taken));
        _taken += lines.size();
        return lines;
    }

    Refusals log;
    Refusals::Clock::time_point start;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100);
    std::size_t _taken = 0;
    std::shared_ptr<spdlog::logger> _former;
};

TEST_F(RefusalsLog, AFloodOfOneKindWritesALineAMinuteAndAQuietMinuteEndsIt) {
    using std::chrono::seconds;
    for (int count = 0; count < 1000; ++count) {
        log.Note(RefusalKind::Frame, "10.0.0." + std::to_string(count % 7), "bad\nline", start + seconds(count % 50));
    }
    // Another kind gets its own first line, even amid the flood of frames.
    log.Note(RefusalKind::TimeOut, "10.0.0.9", "silent", start + seconds(10));
    log.Flush(start + seconds(59));
    EXPECT_THAT(Lines(), ElementsAre("Closed frame from 10.0.0.0: bad?line", "Time-out from 10.0.0.9: silent"));

    // The minute is over, so the 999 are summed up first and this note opens the next count. The
    // last of them had count 999, and 999 % 7 gives 10.0.0.5.
    log.Note(RefusalKind::Frame, "10.0.0.8", "bad", start + seconds(90));
    EXPECT_THAT(Lines(), ElementsAre("Closed frame: 999 more in the last minute, the last from 10.0.0.5: bad?line"));
    log.Flush(start + seconds(151));
    EXPECT_THAT(Lines(), ElementsAre("Closed frame: 1 more in the last minute, the last from 10.0.0.8: bad"));

    log.Flush(start + seconds(300));
    log.Note(RefusalKind::Frame, "10.0.0.1", "again", start + seconds(301));
    EXPECT_THAT(Lines(), ElementsAre("Closed frame from 10.0.0.1: again")) << "after a quiet minute, at once";
}

}  // namespace
}  // namespace server
