/*
 * Shows small scenes with helper components, lets time pass, taps or calls them, and checks what
 * became of the items around them.
 */
#include "ToolsTest.h"
#include "tools/behaviours/SmallBehaviours.h"
#include "tools/text/ApplicationManager.h"

namespace tools {
namespace {

using SmallBehavioursTest = ToolsTest;

TEST_F(SmallBehavioursTest, ThingsLeaveAfterTheirTimeOrOnATap) {
    game.Show(R"(Item {
        Item { objectName: "spark"; DestroyAfterTime { time: 1 } }
        Button { objectName: "hint"; width: 99; height: 99; DeactivateOnClick {} } })");
    // QPointer turns null when the item is deleted, so the test can still ask about it afterwards.
    const QPointer<QQuickItem> spark = support::VisibleItems("spark").at(0);
    game.Wait(0.8);
    EXPECT_TRUE(spark);
    game.Tap("hint");
    // 0.8 and 0.3 seconds add up to 1.1, just past the spark's time of 1.
    game.Wait(0.3);
    EXPECT_FALSE(spark);
    EXPECT_FALSE(game.IsShown("hint"));
}

TEST_F(SmallBehavioursTest, MessagesReachSiblingsOrAncestors) {
    QQuickItem* root = game.Show(R"(Item { id: root; property string heard
        function ping() { heard += "ancestor " }
        Item { Item { function ping() { root.heard += "sibling " } }
               MessageForwarder { id: forwarder }
               OnStart { onStarted: { forwarder.ForwardMessage("ping"); forwarder.ForwardMessageUpwards("ping") } } } })");
    game.Step(3);
    // One word each: the plain call does not reach the ancestor, nor the upward one the sibling.
    EXPECT_EQ(root->property("heard").toString().toStdString(), "sibling ancestor ");
}

TEST_F(SmallBehavioursTest, AForcedPlaceAndRotationAreTheStages) {
    auto* force = Show<ForceTransform>(R"(Item { x: 100; y: 40; rotation: 90
        Item { ForceTransform { vector3: Qt.vector3d(300, 200, 30) } } })");
    const QQuickItem* item = force->parentItem();
    force->ForcePosition();
    force->ForceRotation();
    EXPECT_EQ(item->mapToScene({}).toPoint(), QPoint(300, 200));
    // The outer item is turned by 90, so 30 on the stage takes 30 - 90 = -60 on the item itself.
    EXPECT_EQ(item->rotation(), -60);
}

TEST_F(SmallBehavioursTest, AScaleComesBackAndATextureScrollsOn) {
    const QQuickItem* item = game.Show(R"(Item { property real positionV
        DoScale { startingValue: 1; endValue: 2; loops: 2 }
        DoTextureOffset { isHorizontal: false; startingValue: 0; endValue: 1; loops: 3 } })");
    game.Wait(3.2);
    // Two loops go from 1 to 2 and back, while the offset's three loops add up, 1 each, to 3.
    EXPECT_NEAR(item->scale(), 1, 1e-4);
    EXPECT_NEAR(item->property("positionV").toReal(), 3, 1e-4);
}

TEST_F(SmallBehavioursTest, ALanguageWithoutTablesKeepsTheEnglishTexts) {
    auto* manager = Show<ApplicationManager>("ApplicationManager {}");
    // The chosen code is kept, so ISOCode reads xx, while Common.Cancel falls back to English.
    manager->SelectLanguage("xx");
    manager->RefreshApplanga();
    game.Show(R"(Item { objectName: "texts"
        BodyText { I18nTextMeshTranslator { textId: "ISOCode" } }
        BodyText { y: 60; GetDialogue { dialogueKey: "Common.Cancel" } } })");
    game.Step(2);
    EXPECT_EQ(game.TextOf("texts"), "xx | Cancel");
}

}  // namespace
}  // namespace tools
