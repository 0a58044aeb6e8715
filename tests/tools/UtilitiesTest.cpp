/*
 * Goes through helpers that have little in common: number and text formatting, word filters,
 * made-up names, scrolling, searching, pools, fades and material changes. The plain TEST cases do
 * without the engine fixture, while the TEST_F ones run on its stage. Effects that take time are
 * checked partway or after their end, with a margin for frames.
 */
#include <regex>

#include "ToolsTest.h"
#include "engine/widgets/ScrollView.h"
#include "tools/names/BadWordFilter.h"
#include "tools/names/FakeNameGenerator.h"
#include "tools/pools/PoolController.h"
#include "tools/text/DialogueManager.h"
#include "tools/utilities/ListExtensions.h"
#include "tools/utilities/MathExtensions.h"
#include "tools/utilities/TransformExtensions.h"
#include "tools/utilities/UIUtilities.h"

namespace tools {
namespace {

using testing::ElementsAre;
using UtilitiesTest = ToolsTest;

TEST(NumberTexts, WritesNumeralsSizesAndOrdinals) {
    for (const auto& [number, text] :
         {std::pair{0, ""}, {4, "IV"}, {8, "VIII"}, {9, "VIIII"}, {14, "XIV"}, {40, "XXXX"}}) {
        EXPECT_EQ(UIUtilities::GetRomanNumeral(number), text);
    }
    // The unit changes once the amount passes half of the next: 512 stays in bytes, 513 / 1024
    // gives 0.50 KB. Past PB there is no larger unit, so 2^62 is written as 4,096 of them.
    for (const auto& [bytes, text] : {std::pair{0ull, "0.00 B"},
                                      {512, "512.00 B"},
                                      {513, "0.50 KB"},
                                      {1'048'576, "1.00 MB"},
                                      {1ull << 62, "4,096.00 PB"}}) {
        EXPECT_EQ(UIUtilities::FormatBytes(bytes), text);
    }
    // 111 takes th although it ends in 1, and a negative number gets no ending.
    for (const auto& [number, text] : {std::pair{0, "0th"}, {22, "22nd"}, {111, "111th"}, {121, "121st"}, {-3, "-3"}}) {
        EXPECT_EQ(MathExtensions::ToOrdinal(number), text);
    }
}

TEST(ListExtensions, CutsChunks) {
    const std::vector items{1, 2, 3, 4, 5};
    EXPECT_THAT(ListExtensions::ChunkBy(items, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
    EXPECT_THROW(ListExtensions::ChunkBy(items, 0), std::invalid_argument);
}

TEST_F(UtilitiesTest, LooksTextsUp) {
    EXPECT_EQ(Text("Common.Level", 7), "Level 7");
    EXPECT_EQ(DialogueManager::GetDialogue("Common.Level", DialogueManager::Replacements{{"<ID>", "x"}}, "<ID><ID>"),
              "Level xx");
    // A doubled backslash becomes one and leaves the n after it a letter, the escaped dot loses
    // its backslash, and a lone backslash at the end stays.
    EXPECT_EQ(DialogueManager::Unescape(R"(a\nb\\n\u00e9\.\)"), "a\nb\\né.\\");
    game.AllowError("No.Such.Key");
    EXPECT_EQ(Text("No.Such.Key", 1), "No.Such.Key");
}

TEST_F(UtilitiesTest, FiltersWords) {
    const BadWordFilter* filter = BadWordFilter::Instance();
    EXPECT_TRUE(filter->HasBadWord("xnazix", true));
    EXPECT_FALSE(filter->HasBadWord("nazir", true));
    EXPECT_EQ(filter->ReplaceBadWord("nazir Nazir", false), "****r Nazir");

    WordList sloppy;
    // Empty entries between commas must be dropped, as an empty word would occur in any text.
    sloppy.Add(",bé,,");
    EXPECT_FALSE(sloppy.OccursIn("clean"));
    // One star per character: é takes two bytes in UTF-8, yet bébé gives four stars, not six.
    EXPECT_EQ(sloppy.Mask("abébé", "*"), "a****");
}

TEST_F(UtilitiesTest, MakesUpVariedAndCleanNames) {
    std::set<std::string> names;
    for (int draw = 0; draw < 500; ++draw) {
        // insert returns the stored name for a duplicate as well, so each draw is checked.
        const std::string name = *names.insert(FakeNameGenerator::CreateFakeName()).first;
        EXPECT_TRUE(std::regex_match(name, std::regex(R"([A-Z][a-z]+(\$|_|\.|__)?\d{0,8})"))) << name;
        EXPECT_FALSE(BadWordFilter::Instance()->HasBadWord(name, false)) << name;
    }
    EXPECT_GT(names.size(), 450);
}

TEST_F(UtilitiesTest, ASnapEndsOnItsDestination) {
    auto* view = Show<engine::ScrollView>("Item { ScrollView { width: 100; height: 100; contentHeight: 1000 } }");
    UIUtilities::SnapTo(view, QPointF(0, 700), 0.25f, false);
    game.Wait(0.4);
    EXPECT_EQ(view->contentY(), 700);
    // With a time of 0 the view jumps at once, and the target is limited to 1000 - 100 = 900.
    UIUtilities::SnapTo(view, QPointF(0, 5000), 0, true);
    EXPECT_EQ(view->contentY(), 900);
}

TEST_F(UtilitiesTest, FindsTheShallowestDescendant) {
    // A depth-first search would meet the nested x first; z marks the shallower one.
    const QQuickItem* root = game.Show(R"(Item { Item { Item { objectName: "x" } } Item { objectName: "x"; z: 1 } })");
    EXPECT_EQ(TransformExtensions::FindRecursiveChild(root, "x")->z(), 1);
}

TEST_F(UtilitiesTest, APoolGrowsByItsRuleAndStoresAReturnedCopyOnce) {
    Pool* pool = nullptr;
    PoolController::Instance()->InitializePool("Panel", 3, PoolInflationType::Double,
                                               [&](Pool& made) { pool = &made; });
    QQuickItem* copy = nullptr;
    // The first take leaves 3, so 4 were in stock. The fourth finds 1 left beside 3 in use, and
    // doubling 4 to 8 leaves 4 in stock after it.
    for (const int left : {3, 2, 1, 4}) {
        copy = pool->GetNextAvailable(true);
        EXPECT_EQ(pool->Available(), left);
    }
    PoolController::Instance()->ReturnObjectToPool(copy);
    // The same copy again: the stock goes from 4 to 5 once.
    PoolController::Instance()->ReturnObjectToPool(copy);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(pool->Available(), 5);
    EXPECT_EQ(pool->ObjectsInUse(), 2);
}

TEST_F(UtilitiesTest, AFadeStartsOverEachTimeItIsEnabled) {
    QQuickItem* item = game.Show("Item { DoFade { duration: 1 } }");
    game.Wait(0.5);
    item->setVisible(false);
    const qreal halfway = item->opacity();
    game.Wait(1);
    // Hidden, the item keeps its opacity, although this second would have finished the fade.
    EXPECT_THAT(item->opacity(), testing::AllOf(halfway, testing::Gt(0), testing::Lt(1)));
    item->setVisible(true);
    EXPECT_EQ(item->opacity(), 1);
}

TEST_F(UtilitiesTest, MaterialsFollowTheirDriversAndArePutBack) {
    QQuickItem* item = game.Show(R"(Item { id: item; property real glow: 0.25; property real wipe: 0
        MaterialAnimationProperty { objectName: "driver"; material: item
            MaterialAnimationData { materialProperty: "glow"; value: 1 } }
        MaterialTween { id: tween
            MaterialTweenData { material: item; materialProperty: "wipe"; endingValue: 2; startingTime: 1; duration: 1 } }
        OnStart { onStarted: tween.ApplyTweens() } })");
    game.Wait(0.9);
    EXPECT_EQ(item->property("glow"), 1);
    // The tween starts after 1 second, so 0.9 shows no change yet.
    EXPECT_EQ(item->property("wipe"), 0);
    engine::Destroy(engine::FindByName(item, "driver"));
    game.Wait(1.3);
    // The driver puts the old value back when destroyed; the finished tween leaves its end value.
    EXPECT_EQ(item->property("glow"), 0.25);
    EXPECT_EQ(item->property("wipe"), 2);
}

}  // namespace
}  // namespace tools
