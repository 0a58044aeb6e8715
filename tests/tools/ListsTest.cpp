/*
 * Checks that scrolling lists and grids, which reuse a few views for many items, draw the right
 * item at each sampled point. Fill stamps a view with its item's index as it is set up, and
 * IndexAt reads the stamp back from what is drawn at a point. The expected index follows from the
 * scroll offset and the cell size of 100. The last test covers selecting items by tap.
 */
#include "ToolsTest.h"
#include "tools/lists/PoolingScrollRectGrid.h"
#include "tools/lists/SimpleItem.h"

namespace tools {
namespace {

class ListsTest : public ToolsTest {
protected:
    /// Fills the list with views that carry their item's index.
    void Fill(PoolingScrollRect* list, int count) {
        list->SetupViews(count, [this](QQuickItem* view, int index) {
            view->setProperty("index", index);
            ++setups;
        });
    }

    /// The index of the view drawn at a point of the list; -1 for none.
    static int IndexAt(PoolingScrollRect* list, QPointF point) {
        int found = -1;
        engine::ForEachItem(list, [&](QQuickItem* view) {
            // Hidden views and children without an index do not count as drawn.
            if (view->isVisible() && view->property("index").isValid() &&
                view->contains(view->mapFromItem(list, point))) {
                found = view->property("index").toInt();
            }
        });
        return found;
    }

    static void ExpectEveryRowRight(PoolingScrollRect* list) {
        // Steps of 49 hit every fully visible row of 100 at least twice. At offset 130, y 99 is
        // 229 down the content, so row 2.
        for (qreal y = 1; y < list->height(); y += 49) {
            EXPECT_EQ(IndexAt(list, {50, y}), static_cast<int>((list->contentY() + y) / 100)) << list->contentY();
        }
    }

    int setups = 0;
};

TEST_F(ListsTest, ALongListKeepsAFewViewsAndEveryRowIsRightAfterAnyMove) {
    auto* list = Show<PoolingScrollRect>(R"(Item { PoolingScrollRectView {
        width: 400; height: 450; spacing: 0; elementSize: Qt.size(0, 100); rowTemplate: Component { Item {} } } })");
    Fill(list, 10'000);
    // Five rows cover the height of 450, and a sixth is kept ready.
    EXPECT_EQ(setups, 6);

    list->setContentY(130);
    // Rows 1 to 5 are now in sight and were set up before, so one more setup is enough.
    EXPECT_EQ(setups, 7);
    ExpectEveryRowRight(list);

    for (const float position : {0.5f, 1.0f, 0.0003f}) {
        list->SetNormalizedPosition(position);
        ExpectEveryRowRight(list);
    }
    game.Drag({200, 400}, {200, 50}, 0.1);
    game.Wait(0.3);
    ExpectEveryRowRight(list);
    list->setHeight(1000);
    ExpectEveryRowRight(list);

    // Three rows are 300 high in a list of 1000, so the offset falls back to 0 and the surplus
    // views have to go.
    Fill(list, 3);
    game.Wait(1);
    EXPECT_EQ(list->contentY(), 0);
    EXPECT_EQ(IndexAt(list, {50, 250}), 2);
    EXPECT_EQ(IndexAt(list, {50, 350}), -1);
    EXPECT_EQ(list->contentItem()->childItems().size(), 3);
}

TEST_F(ListsTest, AGridFitsItsColumnsToItsWidth) {
    auto* grid = Show<PoolingScrollRectGrid>(R"(Item { PoolingScrollRectGridView {
        width: 400; height: 450; spacing: 0; elementSize: Qt.size(100, 100); rowTemplate: Component { Item {} } } })");
    Fill(grid, 10);
    // Four columns fit, so row 2, column 1 is item 2 * 4 + 1 = 9, the last of ten.
    EXPECT_EQ(IndexAt(grid, {150, 250}), 9);
    EXPECT_EQ(IndexAt(grid, {250, 250}), -1);

    grid->setWidth(200);
    EXPECT_EQ(IndexAt(grid, {150, 250}), 5);
    grid->setWidth(60);
    // 60 is narrower than a cell, yet one column remains.
    EXPECT_EQ(IndexAt(grid, {30, 250}), 2);

    grid->setWidth(400);
    Fill(grid, 200);
    const auto expectEveryCellRight = [&] {
        // Worked out on each call, since the width changes between calls; below 100 it would give
        // 0 columns.
        const int columns = static_cast<int>(grid->width() / 100);
        for (qreal y = 1; y < grid->height(); y += 49) {
            for (qreal x = 1; x < grid->width(); x += 99) {
                EXPECT_EQ(IndexAt(grid, {x, y}),
                          static_cast<int>((grid->contentY() + y) / 100) * columns + static_cast<int>(x / 100))
                    << grid->contentY() << " " << x;
            }
        }
    };
    game.Drag({200, 400}, {200, 50}, 0.05);
    game.Wait(0.5);
    EXPECT_GT(grid->contentY(), 400) << "a fling goes on past the finger";
    expectEveryCellRight();
    for (const float position : {1.0f, 0.37f, 0.0f}) {
        grid->SetNormalizedPosition(position);
        expectEveryCellRight();
    }
    grid->SetNormalizedPosition(0.5f);
    grid->setWidth(300);
    expectEveryCellRight();
}

TEST_F(ListsTest, SimpleItemsSelectOnATapUnlessLocked) {
    auto* list = Show<PoolingScrollRect>("Item { SimpleTextScrollRect { width: 600; height: 600 } }");
    std::vector<std::string> chosen;
    std::vector<SimpleItemData> items;
    for (const char* id : {"Common.Yes", "Common.No", "Common.Skip", "Common.Go"}) {
        items.push_back({.id = id,
                         .isItemSelected = [](const auto& item) { return item == "Common.Yes"; },
                         .isItemNew = [](const auto& item) { return item == "Common.Go"; },
                         .isItemLocked = [](const auto& item) { return item == "Common.No"; },
                         .onSelect = [&](SimpleItem* item) { chosen.push_back(item->ID()); }});
    }
    list->Setup(items, [](const SimpleItemData& item) { return item.id != "Common.Skip"; });
    EXPECT_FALSE(game.IsShown("item.Common.Skip"));
    EXPECT_EQ(game.TextOf("item.Common.Go"), "Go | New");

    game.Tap("item.Common.No");
    game.Tap("item.Common.Go");
    // Yes is preselected and reported without a tap, while the tap on the locked No adds nothing.
    EXPECT_THAT(chosen, testing::ElementsAre("Common.Yes", "Common.Go"));
    // Selecting an item takes off its New mark, though isItemNew still returns true for it.
    EXPECT_EQ(game.TextOf("item.Common.Go"), "Go");
}

}  // namespace
}  // namespace tools
