/*
 * Drives widgets with calls, taps and keys, lets their animations run past the end, and reads back
 * the texts, sizes and visibility on screen or the values passed to a callback.
 */
#include "ToolsTest.h"
#include "engine/core/Runtime.h"
#include "tools/path_follower/ParticlesPathFollower.h"
#include "tools/widgets/AnimatedLabel.h"
#include "tools/widgets/AspectRatioDetector.h"
#include "tools/widgets/KeyboardButton.h"
#include "tools/widgets/ProgressBar.h"
#include "tools/widgets/TabHolder.h"
#include "tools/widgets/UIMessageHandler.h"

namespace tools {
namespace {

using WidgetsTest = ToolsTest;

TEST_F(WidgetsTest, ASecondToastChangesTheTextAndLeavesWithTheFirst) {
    game.Show("UIMessageHandlerView {}");
    // The second round shows that a toast can appear again after the first has gone.
    for (int round = 0; round < 2; ++round) {
        const engine::RoutineHandle first = Toast("One");
        game.Wait(2);
        Toast("Two");
        EXPECT_EQ(game.TextOf("toast"), "Two");
        // 2.8 seconds after the first toast both are gone, so the second did not extend the time.
        game.Wait(0.8);
        EXPECT_FALSE(game.IsShown("toast"));
        EXPECT_FALSE(first.IsRunning());
    }
}

TEST_F(WidgetsTest, ACountEndsOnItsExactNumber) {
    auto* label = Show<AnimatedLabel>(R"(AnimatedLabelView { objectName: "count" })");
    // Too large for a float to hold exactly: the nearest one is 123,456,792.
    label->Animate(0, 123'456'789, 1);
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("count"), "123,456,789");
    label->SkipToEnd(1234, false);
    EXPECT_EQ(game.TextOf("count"), "1234");
}

TEST_F(WidgetsTest, AProgressBarWithoutATotalIsEmpty) {
    auto* bar = Show<ProgressBar>(R"(ProgressBarView { objectName: "bar" })");
    const auto* fill = engine::FindInChildren<engine::Picture>(bar);
    const auto* plate = bar->findChild<QQuickItem*>("filled");
    ASSERT_TRUE(plate);
    bar->UpdateProgressBar(3, 10);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    EXPECT_EQ(game.TextOf("bar"), "3/10");
    const qreal third = plate->width();
    bar->UpdateProgressBar(6, 10);
    EXPECT_GT(plate->width(), third) << "the plate follows the fill";
    EXPECT_TRUE(plate->isVisible());
    // 3 of 10 gave a fill of 0.3; a total of 0 allows no such quotient, and the bar must come out
    // empty.
    bar->UpdateProgressBar(0, 0);
    EXPECT_EQ(fill->FillAmount(), 0);
    EXPECT_EQ(game.TextOf("bar"), "0/0");
    EXPECT_FALSE(plate->isVisible());
}

TEST_F(WidgetsTest, TabsShowOneContentAndReportOnlyChanges) {
    auto* tabs = Show<TabHolder>(R"(TabHolder { initOnAwake: true
        ActivableTabView { objectName: "a"; contentObject: first }
        ActivableTabView { objectName: "b"; x: 300; contentObject: second }
        SimpleTabContent { id: first; objectName: "first" }
        SimpleTabContent { id: second; objectName: "second" } })");
    std::vector<int> selected;
    tabs->OnTabSelected.Subscribe(&owner, [&](ActivableTab*, int index) { selected.push_back(index); });
    EXPECT_FALSE(game.IsShown("second"));
    for (const char* tab : {"a", "b", "b"}) {
        game.Tap(tab);
    }
    // The first tab was selected before the subscription, so tapping a changes nothing; the second
    // tap on b is no change either.
    EXPECT_THAT(selected, testing::ElementsAre(1));
    EXPECT_TRUE(game.IsShown("second"));
    EXPECT_FALSE(game.IsShown("first"));
}

TEST_F(WidgetsTest, AKeyboardButtonDeliversWhatWasTyped) {
    auto* button = Show<KeyboardButton>(R"(Item {
        KeyboardButton { objectName: "open"; width: 100; height: 100; characterLimit: 3; secure: true
            screenKeyboard: line }
        TextBox { id: line; y: 200 } })");
    std::string typed;
    button->OnEndEdit.Subscribe(&owner, [&](const std::string& text) { typed = text; });
    game.Tap("open");
    game.Type("abcd");
    // displayText is what the field paints, so with secure set it must not contain the typed
    // letter.
    EXPECT_EQ(engine::Runtime::Current().Window().activeFocusItem()->property("displayText").toString().count(u'a'), 0);
    // The line end finishes the edit and delivers the text, cut from abcd to the limit of 3.
    game.Type("\n");
    EXPECT_EQ(typed, "abc");
}

TEST_F(WidgetsTest, ParticlesCloseInOnTheirTargetAndOutliveTheirScreen) {
    auto* look = Show<PathParticles>("PathParticles { lifetime: 1; rate: 10 }");
    // At a rate of 10 a second, pouring for 0.05 seconds releases one particle.
    const auto pouring = ParticlesPathFollower::ParticlesToTarget(QPointF(0, 0), QPointF(1500, 800), look, 0.05f);
    // The particle in flight must not depend on the item it was made from.
    engine::DestroyImmediate(look);
    game.Wait(0.9);
    const auto particles = engine::FindAllInChildren<engine::Picture>(ParticlesPathFollower::Instance());
    ASSERT_EQ(particles.size(), 1);
    // The way is 1700 long; after 0.9 of its life an even flight would leave 170.
    EXPECT_LT(QLineF(engine::CentreOf(particles[0]), {1500, 800}).length(), 300);
    game.Wait(0.3);
    EXPECT_FALSE(pouring.IsRunning());
    EXPECT_TRUE(ParticlesPathFollower::Instance()->childItems().isEmpty());
}

TEST(AspectRatioDetector, TakesTheFirstRatioThatIsNearEnough) {
    using enum AspectRatioDetector::AspectRatio;
    // 2050 / 1000 = 2.05 is near enough to 18 / 9 = 2, while an upright screen at about 0.56
    // matches none.
    EXPECT_EQ(AspectRatioDetector::GetAspectRatio({2050, 1000}), AR_18_9);
    EXPECT_EQ(AspectRatioDetector::GetAspectRatio({1080, 1920}), Undetermined);
}

}  // namespace
}  // namespace tools
