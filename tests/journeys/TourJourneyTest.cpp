/*
 * Plays each tour leg in a game of its own, and checks that the views of all legs together name
 * each openable scene exactly once.
 */
#include <gmock/gmock.h>
#include <set>

#include "support/OpenableScenes.h"
#include "support/Tour.h"

namespace support {
namespace {

class Tour : public testing::TestWithParam<TourLeg> {};

TEST_P(Tour, ReachesEachOfItsViews) {
    Driver game;
    GetParam().Play(game);
}

INSTANTIATE_TEST_SUITE_P(Legs, Tour, testing::ValuesIn(TourLeg::All()),
                         [](const auto& leg) { return leg.param.Name(); });

TEST(WholeTour, HasAViewOfEveryScene) {
    // A multiset keeps repeats: a scene viewed by two legs counts 2 and fails, as a forgotten one
    // does with 0.
    std::multiset<std::string> views;
    for (const TourLeg& leg : TourLeg::All()) views.insert(leg.Views().begin(), leg.Views().end());

    for (const auto scene : support::OpenableScenes()) {
        EXPECT_EQ(views.count(protocol::EnumName(scene)), 1u) << protocol::EnumName(scene);
    }
}

}  // namespace

// googletest picks this up for the parameter, so a leg is printed by its name.
void PrintTo(const TourLeg& leg, std::ostream* output) {
    *output << leg.Name();
}

}  // namespace support
