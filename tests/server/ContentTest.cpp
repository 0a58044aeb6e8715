/*
 * Checks that repeated entries in a content document expand around a given date, that a faulty
 * content file is refused with an error that locates the fault, and that the content installed
 * beside the test program loads. The date is passed in, not read from a clock, so the results do
 * not depend on the day of the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/content/Content.h"
#include "server/content/Schedule.h"
#include "server_support/ScratchContent.h"

namespace server {
namespace {

using protocol::DateTime;

TEST(Schedule, ServesThePreviousPresentAndNextOccurrenceOnAnyDate) {
    const auto document =
        protocol::ParseJson(R"({"Modes": ["plain {n}", {"$repeat": {"from": "2030-01-01", "everyDays": 7},
        "event": {"text": "Cup{n} {0} {date} {time+2d12h-1s}"}}]})");
    // Flattens the expanded list to its texts: a plain string stands for itself, a repeated event
    // for its text.
    const auto texts = [&](DateTime now) {
        std::vector<std::string> found;
        for (const auto& mode : ExpandSchedules(document, now).at("Modes").get<protocol::Json::array_t>()) {
            found.push_back(mode.is_string() ? mode : mode["event"]["text"]);
        }
        return found;
    };
    // 8 January is exactly one interval after the start, so it already counts as occurrence 1,
    // between 0 and 2. For occurrence 0, 1 January plus 2 days 12 hours less a second gives
    // 2030-01-03T11:59:59. The plain string keeps its {n}, and {0} stays as it is even inside the
    // event.
    EXPECT_THAT(
        texts(DateTime::FromParts(2030, 1, 8)),
        testing::ElementsAre("plain {n}", "Cup0 {0} 01/01/2030 2030-01-03T11:59:59",
                             "Cup1 {0} 08/01/2030 2030-01-10T11:59:59", "Cup2 {0} 15/01/2030 2030-01-17T11:59:59"));
    // An hour before the first start the present occurrence is -1, so the count must round down
    // and not towards zero. Index 2 is the present one, after the plain string and the previous
    // occurrence.
    EXPECT_THAT(texts(DateTime::FromParts(2029, 12, 31, 23))[2], testing::StartsWith("Cup-1 {0} 25/12/2029"));
}

TEST(Content, AFaultIsReportedWithItsFileAndKey) {
    const struct {
        const char *file, *text, *key;
    } faults[] = {
        {"title/SkinsConfig.json", "{", ""},
        {"title/PlayerConfig.json", R"({"startingSC": -1})", "startingSC"},
        {"title/SeasonPass.json", R"({"Seasons": [{"$repeat": {"from": "2030-01-01"}}]})", "Seasons.0.$repeat"},
        {"title/SeasonPass.json",
         R"({"Seasons": [{"$repeat": {"from": "2030-01-01", "everyDays": 1}, "a": "{time+2w}"}]})", "+2w"},
        {"title/GachaProbabilities.json", R"({"default": {"coins": 1}, "Chest": {"pack": 1}})", "Chest"},
        {"title/GachaProbabilities.json", R"({"Chest": {"coins": 1}})", "default"},
        {"catalogue/extra.json", R"([{"ItemId": "box", "Bundle": {"BundledItems": ["ghost"]}}])", "ghost"},
        {"catalogue/extra.json", R"([{"ItemId": "box", "CustomData": {"days": 3}}])", "box.CustomData.days"},
        {"catalogue/extra.json", R"([{"ItemId": "box", "VirtualCurrencyPrices": {"SC": -3}}])",
         "box.VirtualCurrencyPrices.SC"},
        {"catalogue/extra.json", R"([{"ItemId": "gift"}])", "gift"},
        {"server/card_packs.json", R"({"default": {"weights": {"Ghost": 2}}})", "default.weights.Ghost"},
        {"server/codes.json", R"({"MIX": {"bundle": {"rewards": [{"Type": 82}, {"Type": 0}]}}})", "MIX"},
        {"server/compensations.json", R"({"sorry": {"bundle": {"rewards": [{"Type": "CardGacha"}]}}})", "sorry"},
    };
    for (const auto& [file, text, key] : faults) {
        // A new scratch for each case keeps one case's faulty file from being reported in the
        // next.
        const server_support::ScratchContent scratch;
        scratch.Write(file, text);
        EXPECT_THAT(
            [&] { Content(scratch.Folder(), DateTime::FromParts(2030, 1, 1)); },
            testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(key))));
    }
}

TEST(Content, TheGamesOwnIsSoundOnDatesYearsApart) {
    // Found from the running program, so the working directory does not matter.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/content";
    for (const int year : {2020, 2027, 2060}) EXPECT_NO_THROW(Content(folder, DateTime::FromParts(year, 6, 1)));
}

}  // namespace
}  // namespace server
