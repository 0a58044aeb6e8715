/*
 * Checks the price and discount rules by direct calls, and the store screen by opening a tab,
 * acting through named controls and reading back the controls, the tiles in the scene or the
 * player's account. Some tests run over a backend whose answers are altered or held back. Their
 * fixtures attach the tap before the base SetUp, so that the calls made while the game starts
 * already pass through it.
 */
#include <gmock/gmock.h>
#include <set>

#include "StoreFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "player/backend/PlayFabManager.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/screen/Discount.h"
#include "store/screen/StoreItem.h"
#include "support/BackendTap.h"
#include "support/Controls.h"

namespace store {
namespace {

using StoreScreen = StoreFixture;

// The second argument is the full price. 125 of 1000 is 87.5 percent off and gives 88, while 135
// of 1000 is 86.5 and gives 86, so a half goes to the even neighbour. A price above the full one
// gives a negative discount.
TEST(Discount, RoundsHalvesToEvenAndMayBeNegative) {
    EXPECT_EQ(DiscountPercent(80, 100), 20);
    EXPECT_EQ(DiscountPercent(125, 1000), 88);
    EXPECT_EQ(DiscountPercent(135, 1000), 86);
    EXPECT_EQ(DiscountPercent(150, 100), -50);
}

// RM amounts are in hundredths, so 499 prints as $4.99, and a zero price reads Free in SC but
// $0.00 in RM. The last four cases must give no item: no price, a currency code that isn't
// accepted, a previous price of "9.99", and an isDaily that is neither true nor false.
TEST_F(StoreScreen, PrintsPricesAndRefusesItemsThatCannotBeSold) {
    const struct {
        protocol::CurrencyAmounts prices;
        const char* customData;
        const char* shown;
    } cases[] = {
        {{{"RM", 499}}, "{}", "$4.99"},
        {{{"RM", 0}}, "{}", "$0.00"},
        {{{"SC", 0}}, "{}", "Free"},
        {{{"HC", 1200}}, R"({"isDaily": "false"})", "1200"},
        {{}, "{}", "refused"},
        {{{"XX", 5}}, "{}", "refused"},
        {{{"RM", 499}}, R"({"prevPrice": "9.99"})", "refused"},
        {{{"SC", 5}}, R"({"isDaily": "yes"})", "refused"},
    };
    for (const auto& [prices, customData, shown] : cases) {
        const auto info =
            PlayFabStoreInfo::Create({.ItemId = "x", .CustomData = customData, .VirtualCurrencyPrices = prices});
        EXPECT_EQ(info ? info->PrintablePrice() : "refused", shown) << customData;
    }
}

class StoreWithOddStock : public StoreFixture {
protected:
    // The rewrite has to be in place before the base class starts the game, or the catalogue could
    // arrive unaltered.
    void SetUp() override {
        backend.Attach();
        backend.Rewrite("GetCatalogItems", [](protocol::Json& answer) {
            const std::map<std::string, std::string> classes = {{"currency.coins.small", "None"},
                                                                {"currency.coins.medium", "Home"},
                                                                {"currency.coins.large", "Uncategorized"}};
            for (protocol::Json& item : answer["Catalog"]) {
                if (classes.contains(item["ItemId"])) item["ItemClass"] = classes.at(item["ItemId"]);
                // Empties the Customization class, so that its tab has nothing to sell.
                if (item["ItemClass"] == "Customization") item["ItemClass"] = "None";
            }
        });
        StoreFixture::SetUp();
    }

    support::BackendTap backend;
};

TEST_F(StoreWithOddStock, LeavesOutItemsOfAClassWithoutAShelf) {
    OpenStore(StoreCategories::Currency);
    for (const char* coins : {"small", "medium", "large"}) {
        EXPECT_FALSE(game.IsShown(std::string("buy.currency.coins.") + coins)) << coins;
    }
    // The gems keep their class, so their tile proves that the shelf did open and that just the
    // coins are missing.
    EXPECT_TRUE(game.IsShown("buy.currency.gems.small"));
}

TEST_F(StoreWithOddStock, OpensOnItsHomePageWhenTheAskedTabHasNothing) {
    OpenStore(StoreCategories::Customization);
    EXPECT_TRUE(game.IsShown("stall.Gacha"));
    EXPECT_FALSE(game.IsShown("stall.Customization"));
    EXPECT_FALSE(game.IsShown("tab.Customization"));
    EXPECT_TRUE(game.IsShown("tab.Currency"));
}

class StoreAwaitingBalances : public StoreFixture {
protected:
    void SetUp() override {
        backend.Attach();
        StoreFixture::SetUp();
    }

    support::BackendTap backend;
};

TEST_F(StoreAwaitingBalances, ShowsItsPageWhileTheBalancesGoUpAndSellsOnlyOnceTheyAreAnswered) {
    Account().ModifyHardCurrency(5);
    // Set before the store opens, so that the answer with the balances stays out until Restore.
    backend.Hold("GetUserInventory");
    OpenStore(StoreCategories::Gacha);
    EXPECT_TRUE(game.IsShown("buy.pack.gold"));
    for (const char* control : {"buy.pack.gold", "tab.Currency", "back"}) {
        EXPECT_FALSE(game.CanTap(control)) << control;
    }
    EXPECT_EQ(backend.Sent("AddUserVirtualCurrency").size(), 1) << "the change went up before anything showed";

    backend.Restore();
    const std::string price = game.TextOf("buy.pack.gold");
    game.Tap("buy.pack.gold");
    EXPECT_TRUE(game.IsShown("confirm.pack.gold"));
    EXPECT_THAT(game.TextOf("confirm.pack.gold"), testing::HasSubstr(price)) << "the price stays in sight";
}

TEST_F(StoreScreen, MakesTheTilesOfATabOnlyWhenItIsFirstShown) {
    // Counts hidden tiles as made, but two tiles for one item count once because the IDs go into a
    // set. The check for duplicates at the end of the test therefore uses VisibleItems.
    const auto tiles = [] {
        std::set<std::string> made;
        for (const StoreItem* tile :
             engine::FindAllInChildren<StoreItem>(tools::SceneFlowHandler::GetLastScene()->Root))
            made.insert(tile->property("itemID").toString().toStdString());
        return made;
    };
    OpenStore(StoreCategories::Home);
    const std::set<std::string> sideTiles = tiles();
    EXPECT_EQ(sideTiles.size(), 2) << "the featured offer and the season pass";
    EXPECT_FALSE(sideTiles.contains("pack.gold"));

    game.Tap("tab.Gacha");
    EXPECT_TRUE(game.IsShown("buy.pack.gold"));
    const std::size_t withPacks = tiles().size();
    game.Tap("tab.Currency");
    game.Tap("tab.Gacha");
    EXPECT_GT(tiles().size(), withPacks) << "the currencies joined the packs";
    EXPECT_TRUE(tiles().contains("currency.coins.small"));
    EXPECT_EQ(support::VisibleItems("buy.pack.gold").size(), 1) << "a tab shown again makes nothing twice";
}

TEST_F(StoreScreen, ListsByPositionThenCurrencyThenAmountAndEveryTabOpens) {
    OpenStore(StoreCategories::Gacha);
    std::vector<std::string> listed;
    for (const StoreItem* tile : engine::FindAllInChildren<StoreItem>(tools::SceneFlowHandler::GetLastScene()->Root)) {
        // Tiles of other tabs may exist but be hidden, so visibility decides what counts as
        // listed.
        if (tile->isVisible()) listed.push_back(tile->property("itemID").toString().toStdString());
    }
    ASSERT_TRUE(listed.at(0).starts_with("featured."));
    // The first entry is the featured offer, already checked by its prefix, so the fixed order
    // starts at the second.
    EXPECT_EQ(std::vector(listed.begin() + 1, listed.end()),
              (std::vector<std::string>{"pack.gold", "pack.basic", "pack.wild", "pack.vantor", "pack.sorel",
                                        "VantorGacha", "SorelGacha"}));

    game.Tap("buy.pack.gold");
    game.Tap("buy.pack.basic");
    EXPECT_FALSE(game.IsShown("confirm.pack.gold")) << "only one tile asks for confirmation";
    for (const char* tab : {"Offer", "Currency", "Students", "Customization", "VIP", "Home"}) {
        game.Tap(std::string("tab.") + tab);
    }
}

TEST_F(StoreScreen, TheStarterPackTileShowsItsTwoStudentsAndNoOtherTileShowsAny) {
    OpenStore(StoreCategories::Offer);
    std::map<std::string, QStringList> shown;
    for (const StoreItem* tile : engine::FindAllInChildren<StoreItem>(tools::SceneFlowHandler::GetLastScene()->Root)) {
        const QStringList students = tile->property("students").toStringList();
        // Tiles without students are left out, so the exact comparison below fails on an extra
        // tile as well as on a wrong picture.
        if (tile->isVisible() && !students.empty()) shown[tile->property("itemID").toString().toStdString()] = students;
    }
    EXPECT_EQ(shown, (std::map<std::string, QStringList>{
                         {"offer.pack.starter", {"staff_image_large_Dagny", "staff_image_large_Oksana"}}}));
    EXPECT_EQ(support::VisibleItems("student").size(), 2) << "both pictures are on show";
}

TEST_F(StoreScreen, DiscountTagsLeaveThePicturesClear) {
    OpenStore(StoreCategories::Offer);
    const auto tags = support::VisibleItems("banner");
    ASSERT_GE(tags.size(), 4);
    for (const QQuickItem* tag : tags) {
        const auto* picture = tag->parentItem()->findChild<QQuickItem*>("picture");
        ASSERT_TRUE(picture);
        // Both edges are in scene coordinates, where y grows downwards. A tag that ends at 180
        // needs a picture that starts at 180 or lower on the screen.
        EXPECT_GE(picture->mapToScene({}).y(), tag->mapToScene({0, tag->height()}).y())
            << tag->parentItem()->property("itemID").toString().toStdString();
    }
}

TEST_F(StoreScreen, AShortShelfOfBigTilesSpreadsAcrossTheScreen) {
    OpenStore(StoreCategories::Students);
    double right = 0;
    for (const StoreItem* tile : engine::FindAllInChildren<StoreItem>(tools::SceneFlowHandler::GetLastScene()->Root)) {
        if (tile->isVisible() && tile->property("itemID").toString().startsWith("student.")) {
            EXPECT_GT(tile->width(), 400);
            right = std::max(right, tile->mapToScene({tile->width(), 0}).x());
        }
    }
    // The furthest right edge of a student tile is measured. As these tiles are wider than 400, a
    // gap below 400 can't take another. On a stage 1920 wide, the last tile must end beyond 1520.
    EXPECT_GT(right, engine::Stage::Size().width() - 400) << "no room is left for another tile";
}

TEST_F(StoreScreen, ASmallTileTurnedToItsDescriptionShowsItsFaceOnceBought) {
    OpenStore(StoreCategories::Gacha);
    game.Tap("info.pack.basic");
    // Climbs from the info control to the tile that holds it, because the same tile is asked again
    // after the purchase.
    const QQuickItem* tile = support::VisibleItems("info.pack.basic").at(0);
    while (tile && !qobject_cast<const StoreItem*>(tile)) tile = tile->parentItem();
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->property("showingInfo").toBool());
    Buy("pack.basic");
    support::FinishReveals(game);
    EXPECT_FALSE(tile->property("showingInfo").toBool());
}

TEST_F(StoreScreen, SellsPacksCratesAndCurrencyAndIsUsableAfterEachReveal) {
    const int coins = Account().SoftCurrency();
    const int gems = Account().HardCurrency();
    OpenStore(StoreCategories::Gacha);
    Buy("pack.basic");
    support::FinishReveals(game);
    game.Tap("tab.Currency");
    Buy("currency.coins.small");
    support::FinishReveals(game);
    game.Wait(2);
    // The two purchases together take 150 coins and 20 gems and bring in 400 coins, a net gain of
    // 250 coins. This is checked before the third purchase, whose price could upset the sums.
    EXPECT_EQ(Account().SoftCurrency(), coins - 150 + 400);
    EXPECT_EQ(Account().HardCurrency(), gems - 20);

    game.Tap("tab.Gacha");
    Buy("VantorGacha");
    support::FinishReveals(game);
    game.Tap("back");
    EXPECT_EQ(support::AnalyticsEvents("monetization_sink_gacha").size(), 3u);
}

TEST_F(StoreScreen, ADailyItemLocksUntilTheNextDay) {
    OpenStore(StoreCategories::Offer);
    Buy("offer.daily.gift");
    support::FinishReveals(game);
    EXPECT_TRUE(game.IsShown("locked.offer.daily.gift"));
    EXPECT_FALSE(game.IsShown("buy.offer.daily.gift"));
    Buy("offer.daily.rotating");
    support::FinishReveals(game);

    game.Tap("back");
    // One day in seconds. The store is closed before the jump and opened anew after it, so the
    // test shows the lock gone on opening, not on a screen that stays up.
    game.JumpClock(86400);
    OpenStore(StoreCategories::Offer);
    EXPECT_TRUE(game.IsShown("buy.offer.daily.gift"));
}

TEST_F(StoreScreen, AStudentCostsItsPriceAndIsSoldOnce) {
    OpenStore(StoreCategories::Students);
    // This try lacks gems and ends in a popup instead of a reveal, so the popups are closed before
    // the store is opened again.
    Buy("student.zuri");
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_FALSE(Progress().IsStaffOwned("Zuri")) << "too few gems";
    support::CloseAllPopups(game);

    Account().ModifyHardCurrency(150);
    OpenStore(StoreCategories::Students);
    Buy("student.zuri");
    support::FinishReveals(game);
    EXPECT_TRUE(Progress().IsStaffOwned("Zuri"));
    // Checked here in the store that made the sale, and again below after a reopening.
    EXPECT_FALSE(game.IsShown("buy.student.zuri"));
    game.Tap("back");
    OpenStore(StoreCategories::Students);
    EXPECT_FALSE(game.IsShown("buy.student.zuri"));
}

TEST_F(StoreScreen, TheNextFeaturedOfferReplacesOneThatRunsOut) {
    const auto* first = player::PlayFabManager::Instance()->GetCurrentFeaturedItem();
    OpenStore(StoreCategories::Home);
    ASSERT_TRUE(game.IsShown("buy." + first->ItemId));
    // The store stays open over the jump of seven days, so the new offer has to appear on the
    // screen already shown.
    game.JumpClock(7 * 86400);
    game.Wait(2);
    const auto* second = player::PlayFabManager::Instance()->GetCurrentFeaturedItem();
    ASSERT_TRUE(second && second != first);
    EXPECT_TRUE(game.IsShown("buy." + second->ItemId));
}

}  // namespace
}  // namespace store
