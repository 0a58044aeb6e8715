/*
 * Joins a name picked from the common names with a suffix made from an invented birth date. Parts
 * of the date are dropped at random and the rest shuffled, so the results differ in length and
 * form.
 */
#include "tools/names/FakeNameGenerator.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tools {
namespace {

struct CommonNames {
    std::vector<std::string> names = engine::Assets::Read<std::vector<std::string>>("common_names");
};

}  // namespace

std::string FakeNameGenerator::CreateFakeName() {
    const std::string name = engine::Random::Pick(engine::PerRun<CommonNames>().names);
    return name + CreateRandomSuffix();
}

std::string FakeNameGenerator::CreateRandomSuffix() {
    using engine::Random;
    // The two empty entries make a missing separator more likely than any single other one.
    constexpr std::array separators{"", "", "$", "_", ".", "__"};
    constexpr float chanceToKeepAPart = 0.6f;

    protocol::DateTime born = engine::Clock::LocalNow().AddYears(-Random::Range(15, 50));
    born = born.AddMonths(Random::Range(0, 12));
    born = born.AddDays(Random::Range(0, 31));
    const std::string separator = Random::Pick(separators);

    // The random width decides the padding: July is 7 at width 1 and 07 at width 2. The year is
    // cut or whole, so 2005 gives 05 or 2005.
    std::vector<std::string> parts{
        fmt::format("{:0{}}", born.Month(), Random::Range(1, 3)),
        fmt::format("{:0{}}", born.Day(), Random::Range(1, 3)),
        fmt::format("{:02}", Random::Range(0, 2) == 0 ? born.Year() % 100 : born.Year()),
    };
    // Each part is dropped on its own, so all three go in about 0.4 * 0.4 * 0.4 = 6% of cases,
    // leaving just the separator.
    std::erase_if(parts, [](const std::string&) { return Random::Value() >= chanceToKeepAPart; });
    Random::Shuffle(parts);
    return fmt::format("{}{}", separator, fmt::join(parts, ""));
}

}  // namespace tools
