#include <QImage>
#include <QQuickItem>
#include <cmath>

#include "building/Dojo.h"
#include "engine/assets/Scenes.h"

namespace building {
namespace {

class DrawnBuilding : public Dojo {
protected:
    DrawnBuilding() : Dojo({.draw = true}) {}
};

/// The brightness of each row of the stage's left edge, which the settings leave uncovered, as deviations from its
/// mean in units of its spread: a dimmer copy of a picture has the same profile, a copy upside down the reverse one.
std::vector<double> RowProfile(const QImage& picture) {
    constexpr int kEdge = 160;
    std::vector<double> rows;
    for (int y = 0; y < picture.height(); ++y) {
        double sum = 0;
        for (int x = 0; x < kEdge; ++x) sum += qGray(picture.pixel(x, y));
        rows.push_back(sum / kEdge);
    }
    double mean = 0;
    for (const double row : rows) mean += row / static_cast<double>(rows.size());
    double spread = 0;
    for (const double row : rows) spread += (row - mean) * (row - mean) / static_cast<double>(rows.size());
    for (double& row : rows) row = (row - mean) / std::sqrt(spread);
    return rows;
}

/// 1 for the same profile, -1 for its opposite.
double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t row = 0; row < a.size(); ++row) sum += a[row] * b[row];
    return sum / static_cast<double>(a.size());
}

TEST_F(DrawnBuilding, ItsStillShowsTheRoomsAsTheyWereLastDrawn) {
    Enter();
    driver.DrawWhilePlaying(1);
    driver.Wait(0.5);
    const QImage live = driver.Picture();
    const auto items = engine::Scenes::Find("BuildingScene")->findChildren<QQuickItem*>();
    const auto still =
        std::ranges::find_if(items, [](const QQuickItem* item) { return item->property("wanted").isValid(); });
    ASSERT_NE(still, items.end());
    ASSERT_FALSE((*still)->isVisible());

    Tap({"menu"});
    driver.Tap("settings");
    driver.Until([&] { return driver.HasScene("Settings"); }, "the settings");
    ASSERT_TRUE((*still)->isVisible()) << "the settings ease in over the building as last drawn";
    const QImage shown = driver.Picture();
    ASSERT_TRUE((*still)->isVisible());

    std::vector<double> upsideDown = RowProfile(live);
    std::ranges::reverse(upsideDown);
    const double likeness = Likeness(RowProfile(shown), RowProfile(live));
    EXPECT_GT(likeness, 0.8);
    EXPECT_GT(likeness, Likeness(RowProfile(shown), upsideDown) + 0.3);
}

}  // namespace
}  // namespace building
