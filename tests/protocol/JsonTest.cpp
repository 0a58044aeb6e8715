/*
 * Holds the text forms of records, enumerations, dates and spans to exact strings. The JSON tests
 * read text into described structs, where the members of a base are written before the derived
 * ones, and compare either the text written back or the message of the error thrown. The sample
 * types put optionals, maps, sets, pointers and dates through that one path.
 */
#include <gmock/gmock.h>

#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace protocol {
namespace {

NAMED_ENUM(Colour, Red, Blue = 5)

struct Named {
    std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Sample : Named {
    Colour colour = Colour::Red;
    float share = 0;
    std::optional<std::string> note;
    OrderedMap<Colour, std::vector<int>> stock;
    std::shared_ptr<Named> friendOf;
    std::set<std::string> tags;
    DateTime when;
};
BOOST_DESCRIBE_STRUCT(Sample, (Named), (colour, share, note, stock, friendOf, tags, when))

TEST(Json, ARecordSurvivesWritingAndReadingInItsOwnOrder) {
    // Blue stands before Red here although it is declared after it, so the map has to keep the
    // order of the text. The empty note must come back as an empty string, not as an absent one.
    const std::string text = R"({"name":"a","colour":5,"share":0.1,"note":"","stock":{"Blue":[1],"Red":[]},)"
                             R"("friendOf":{"name":"b"},"tags":["x"],"when":"2027-01-31T18:30:00.25"})";
    Sample copy;
    copy = FromJsonText<Sample>(text);
    const Sample& original = copy;
    Sample assigned;
    assigned = original;
    EXPECT_EQ(ToJsonText(assigned), text);
}

TEST(Json, MissingKeysKeepDefaultsAndEnumerationsMayBeNamed) {
    const auto sample = FromJsonText<Sample>(R"({"colour":"Blue","name":null,"unknown":1})");
    EXPECT_EQ(sample.name, "nobody");
    EXPECT_EQ(fmt::format("{}", sample.colour), "Blue");
    EXPECT_FALSE(sample.note);
}

TEST(Json, AFaultNamesItsKey) {
    // A path joins keys and array indexes with dots, counting from 0. 2147483648 is one more than
    // a 32-bit int holds, and the long run of brackets must end in an error, not in exhausted
    // recursion.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"stock":{"Red":[1,"x"]}})", "stock.Red.1: expected a whole number"},
        {R"({"stock":{"Red":[2147483648]}})", "stock.Red.0: the number is out of range"},
        {R"({"colour":"Green"})", "colour: unknown name \"Green\""},
        {"[]", "expected an object"},
        {"{", "not valid JSON at byte 2"},
        {std::string(100'000, '['), "nested too deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJsonText<Sample>(text); }, testing::ThrowsMessage<JsonError>(message));
    }
}

// Every form that a member takes in the game's lists: counted on, given a number, a letter, or a comment.
NAMED_ENUM(Mixed, First, Low = -3, Next,
           /// A comment between members.
           Letter = 'o', Last  ///< A comment at the end.
)

TEST(NamedEnum, EachMemberHasItsNameAndValueInDeclarationOrder) {
    EXPECT_EQ(EnumValues<Mixed>(), (std::vector{Mixed::First, Mixed::Low, Mixed::Next, Mixed::Letter, Mixed::Last}));
    // Counting goes on from the last given value: Low is -3, so Next is -2, and 'o' is 111, so
    // Last is 112.
    EXPECT_EQ(static_cast<int>(Mixed::Next), -2);
    EXPECT_EQ(static_cast<int>(Mixed::Last), 'o' + 1);
    for (const Mixed member : EnumValues<Mixed>()) EXPECT_EQ(ParseEnum<Mixed>(EnumName(member)), member);
    EXPECT_EQ(EnumName(Mixed::Letter), "Letter");
    EXPECT_EQ(EnumName(static_cast<Mixed>(7)), "7");
    EXPECT_FALSE(ParseEnum<Mixed>("Letter = 'o'"));
}

TEST(DateTime, CoversTheWholeCalendar) {
    EXPECT_EQ(DateTime::MinValue().ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::ParseIso("9999-12-31T23:59:59.9999999"), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e12), DateTime::MaxValue());
    // February has no 31st, so the day falls back to the month's last, the 29th in the leap year
    // 2024.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 31).AddMonths(1).ToDayMonthYear(), "29/02/2024");
    for (const char* bad : {"2023-02-29", "2023-13-01", "2023-01-01T24:00", "2023-01-01 junk", ""}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(TimeSpan, ReadsDaysAndClockTimes) {
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    EXPECT_EQ(TimeSpan::Parse("01:30"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan::Parse("-2.00:00:01.5")->ToString(), "-2.00:00:01.5000000");
    // The hours of a clock time stay below 24; a longer span needs the days part.
    EXPECT_FALSE(TimeSpan::Parse("25:00"));
}

}  // namespace
}  // namespace protocol
