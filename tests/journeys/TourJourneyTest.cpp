#include <gmock/gmock.h>
#include <set>

#include "support/Tour.h"
#include "tools/scenes/SceneIdentifier.h"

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
    std::multiset<std::string> views;
    for (const TourLeg& leg : TourLeg::All()) views.insert(leg.Views().begin(), leg.Views().end());

    using enum tools::SceneIdentifier;
    for (const auto scene : protocol::EnumValues<tools::SceneIdentifier>()) {
        if (scene == None || scene == SelectRoomPopUp || scene == CardsCollection) continue;  // Nothing opens these.
        EXPECT_EQ(views.count(protocol::EnumName(scene)), 1u) << protocol::EnumName(scene);
    }
}

}  // namespace

void PrintTo(const TourLeg& leg, std::ostream* output) {
    *output << leg.Name();
}

}  // namespace support
