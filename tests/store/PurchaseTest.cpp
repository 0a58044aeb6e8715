/*
 * Buys with coins and with real money through the running game, and checks that a purchase is
 * charged once, granted once and reported once, whatever interrupts it. A test notes the balance
 * and the card copies, disturbs the link, the backend's answers or the process, and compares the
 * differences after recovery. The order matters: a fault is set up just before the step it should
 * hit, so that earlier calls do not use it up. Later tests cover the busy overlay, the starter
 * pack offer and the subscription, whose rules depend on the day or on what is already owned.
 */
#include "StoreFixture.h"
#include "building/scene/BuildingSceneModel.h"
#include "fight/cards/CompleteCardState.h"
#include "platform/purchases/PurchaseService.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/staff/StaffState.h"
#include "protocol/backend/EconomyCalls.h"
#include "store/analytics/MonetizationEvents.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/purchase/IAPManager.h"
#include "store/vip/VIPSubscriptionSceneController.h"
#include "support/BackendTap.h"
#include "tools/text/DialogueManager.h"

namespace store {
namespace {

class Purchase : public StoreFixture {
protected:
    /// Starts again and accepts whatever the game offers to recover.
    void RestartAndRecover() {
        game.Restart();
        // The load may end on the home screen or on an offer to recover a purchase, so either one
        // ends the wait.
        game.Until([&] { return game.CanTap("play") || game.HasScene("NotificationPopUp"); }, "the load");
        // The offer may still open after the play button can be tapped.
        game.Wait(1);
        if (game.HasScene("NotificationPopUp")) {
            game.Tap("ok");
            support::FinishReveals(game);
        }
        support::ReturnHome(game);
    }

    // Sums the duplicates over all classes of the card, since a grant may add to any of them. The
    // card must already have an entry, and callers compare the sum before and after instead of
    // relying on its value.
    static int CopiesOf(const std::string& card) {
        int copies = 0;
        for (const auto& [cardClass, state] : Progress().OwnedCards().at(card)) copies += state->cardDuplicates;
        return copies;
    }

    void EnterBuilding() {
        tools::OpenMainScene(tools::SceneIdentifier::BuildingScene, building::BuildingSceneModel());
        game.UntilScene("BuildingScene");
        // Gives the starter pack offer time to open. The tests that expect no offer depend on this
        // wait, because without it they would look too early.
        game.Wait(8);
    }
};

TEST_F(Purchase, RealMoneyGrantsNothingUnlessItIsConfirmedAndPaid) {
    const int gems = Account().HardCurrency();
    OpenStore(StoreCategories::Currency);
    Buy("currency.gems.small");
    game.Find("cancelPurchase");
    EXPECT_TRUE(game.Shows("No money moves"));
    // The back key must leave the confirmation open, which the next tap shows by finding its
    // cancel button.
    game.Back();
    game.Tap("cancelPurchase");
    // Now the player confirms but the payment is declined, so the gems must stay as they were.
    IAPManager::Instance()->Service().declinePayments = true;
    Buy("currency.gems.small");
    game.Tap("confirmPurchase");
    game.Wait(2);
    EXPECT_EQ(Account().HardCurrency(), gems);

    IAPManager::Instance()->Service().declinePayments = false;
    Buy("currency.gems.small");
    game.Tap("confirmPurchase");
    support::FinishReveals(game);
    game.Wait(2);
    EXPECT_EQ(Account().HardCurrency(), gems + 100);
    // The same price goes out as a number in one event and as text in the other.
    EXPECT_EQ(support::AnalyticsEvents("event_purchase_1st").at(0)["parameters"]["value"], 1.99);
    EXPECT_EQ(support::AnalyticsEvents("first_purchase").at(0)["parameters"]["af_revenue"], "1.99");
}

TEST_F(Purchase, AnAnswerReachesOnlyTheCallerOfItsOwnPurchaseAndOnlyOnce) {
    std::vector<std::string> heard;
    const auto listen = [&](std::string who) {
        return [&heard, who](bool success) { heard.push_back(who + (success ? "+" : "-")); };
    };
    PurchaserBase& purchaser = *IAPManager::Instance()->Purchaser();
    purchaser.BuyProductByID("currency.gems.small", listen("first"));
    game.Find("confirmPurchase");
    // Asked for while the first purchase still waits for its confirmation. It is refused at once,
    // which is why "second-" is heard before "first+".
    purchaser.BuyProductByID("currency.gems.medium", listen("second"));
    game.Tap("confirmPurchase");
    support::FinishReveals(game);

    purchaser.BuyProductByID("currency.gems.medium", listen("third"));
    game.Tap("cancelPurchase");
    game.Wait(1);
    // One entry per caller: the later cancellation reaches the third and does not call the first
    // or second again.
    EXPECT_EQ(heard, (std::vector<std::string>{"second-", "first+", "third-"}));
}

TEST_F(Purchase, TheEleventhIsReportedAsAnOrdinaryOneAndAnUnpricedOneNotAtAll) {
    // Has no price, so it is left out and must not advance the count of purchases either.
    MonetizationEvents::IAPPurchasedEvent("pack.basic", "USD", "1", "order");
    for (int purchase = 0; purchase < 11; ++purchase) {
        MonetizationEvents::IAPPurchasedEvent("currency.gems.medium", "USD", "1", "order");
    }
    EXPECT_EQ(support::AnalyticsEvents("event_purchase_10th").size(), 1u);
    EXPECT_EQ(support::AnalyticsEvents("purchase_made").size(), 1u);
    // The first of the eleven is reported as a first purchase, and the second to the eleventh make
    // these ten. Of the numbered events the tenth is the last, so the eleventh alone appears as
    // purchase_made.
    EXPECT_EQ(support::AnalyticsEvents("af_purchase").size(), 10u);
}

TEST_F(Purchase, RetryingAfterALostAnswerChargesOnce) {
    game.AllowError("Purchase Error ServiceUnavailable");
    const int coins = Account().SoftCurrency();
    const int copies = CopiesOf("Jab");
    OpenStore(StoreCategories::Offer);
    // The backend carries out the purchase and its answer is lost. The game cannot tell this from
    // a failed call, so the retry after reconnecting must not take another 240 coins.
    Link().LoseAnswers(1, "PurchaseItem");
    Buy("offer.drills.punch");
    game.Tap("reconnect");
    support::FinishReveals(game);
    game.Wait(2);
    EXPECT_EQ(Account().SoftCurrency(), coins - 240);
    EXPECT_EQ(CopiesOf("Jab"), copies + 3);
}

TEST_F(Purchase, CoinsThatTheBackendHasNotHeardOfYetPayAllTheSame) {
    // Brings the balance to exactly 100, whatever the player had before.
    Account().ModifySoftCurrency(100 - Account().SoftCurrency());
    OpenStore(StoreCategories::Offer);
    game.Wait(2);  // Opening the store told the backend of the spend.
    // Earned after the backend was last told, so it still counts 100, too few for a price of 240.
    // The purchase succeeds only if the new coins are reported first.
    Account().ModifySoftCurrency(500);
    Buy("offer.drills.punch");
    support::FinishReveals(game);
    game.Wait(2);
    EXPECT_EQ(Account().SoftCurrency(), 600 - 240);
}

TEST_F(Purchase, OneThatTheBackendsCoinsCannotCoverChargesNothingAndSaysWhy) {
    game.AllowError("Error changing backend currency");
    // Changes the balance on the backend alone and waits until that is done. The account shown in
    // the game does not learn of it here.
    const auto onTheBackend = [&](auto request) {  // Another device earns or spends.
        const auto reply = player::AskBackend(request);
        game.Until(reply.AsWait().isOver, "the other device");
    };
    const int copies = CopiesOf("Jab");
    OpenStore(StoreCategories::Offer);
    game.Wait(2);

    // Refused while the spend shown here is being told to the backend, and then by the purchase itself.
    Account().ModifySoftCurrency(-50);
    // With X coins shown after the spend, the backend still has X + 50. Taking X + 20 leaves it
    // 30, which cannot cover the unreported spend of 50. The game then has to adopt the 30.
    onTheBackend(protocol::SubtractUserVirtualCurrencyRequest{"SC", Account().SoftCurrency() + 20});
    Buy("offer.drills.punch");
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("Not enough coins"));
    EXPECT_EQ(Account().SoftCurrency(), 30);
    game.Tap("cancel");

    onTheBackend(protocol::AddUserVirtualCurrencyRequest{"SC", 1000});
    // Brings the shown balance up to 1030. The next request takes 1000 away again behind the
    // game's back, so 240 looks affordable here and the refusal comes from the purchase itself.
    player::PlayFabManager::Instance()->RequestBackendInventory(true);
    game.Wait(2);
    onTheBackend(protocol::SubtractUserVirtualCurrencyRequest{"SC", 1000});
    Buy("offer.drills.punch");
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("Not enough coins"));
    EXPECT_EQ(Account().SoftCurrency(), 30);
    game.Tap("cancel");
    game.Wait(2);
    // Neither attempt may leave a grant behind, nor a rewards screen that announces one.
    EXPECT_EQ(CopiesOf("Jab"), copies);
    EXPECT_FALSE(game.HasScene("RewardsScreen"));
}

/// The game is killed so many frames after the last tap, or after the answer to a call has been lost.
struct Interruption {
    // Zero kills the game right after the tap, before another frame has run.
    int frames = 0;
    // Null means that no answer is lost.
    const char* lostAnswer = nullptr;
    bool offline = false;
};

/// A case's name says what is cut, as "Frame2" or "Frame10LostConsumeItem", and is the same in every build.
void PrintTo(const Interruption& cut, std::ostream* output) {
    *output << "Frame" << cut.frames << (cut.lostAnswer ? std::string("Lost") + cut.lostAnswer : "")
            << (cut.offline ? "Offline" : "");
}

class InterruptedPurchase : public Purchase, public testing::WithParamInterface<Interruption> {
protected:
    // Called right before the tap that starts the payment. Earlier calls of the same name would
    // otherwise use up the one lost answer.
    void CutTheLine() {
        game.AllowError("ServiceUnavailable");
        game.AllowError("PlayFab API error");
        if (GetParam().lostAnswer) Link().LoseAnswers(1, GetParam().lostAnswer);
        if (GetParam().offline) Link().SetReachable(false);
    }

    // The first recovery has to finish the purchase. The second has to find nothing left to do,
    // and would expose a grant that is repeated at every start.
    void KillAndRecoverTwice() {
        game.Step(GetParam().frames);
        RestartAndRecover();
        RestartAndRecover();
    }
};

using InterruptedWithCoins = InterruptedPurchase;
using InterruptedWithMoney = InterruptedPurchase;

TEST_P(InterruptedWithCoins, IsChargedOnceAndGrantedOnce) {
    const int coins = Account().SoftCurrency();
    const int copies = CopiesOf("Jab");
    OpenStore(StoreCategories::Offer);
    CutTheLine();
    Buy("offer.drills.punch");
    KillAndRecoverTwice();
    // The same result is expected for every cut, even at frame 0, so an interrupted purchase is
    // completed later and never dropped or charged again.
    EXPECT_EQ(Account().SoftCurrency(), coins - 240);
    EXPECT_EQ(CopiesOf("Jab"), copies + 3);
}

TEST_P(InterruptedWithMoney, IsGrantedOnce) {
    const int gems = Account().HardCurrency();
    // No listener is passed. After the restart there would be no caller to answer, and the grant
    // must not depend on one.
    IAPManager::Instance()->Purchaser()->BuyProductByID("offer.pack.starter", {});
    game.Find("confirmPurchase");
    CutTheLine();
    game.Tap("confirmPurchase");
    KillAndRecoverTwice();
    EXPECT_EQ(Account().HardCurrency(), gems + 200);
    // An assertion, because the next line dereferences what is found for this name.
    ASSERT_TRUE(Progress().IsStaffOwned("Dagny"));
    EXPECT_EQ(Progress().FindOwnedStaff("Dagny")->XP, 0) << "a second copy would have turned into experience";
    // A purchase is reported under one of these two names, depending on whether it is the first,
    // so their sum counts the reports.
    EXPECT_EQ(support::AnalyticsEvents("first_purchase").size() + support::AnalyticsEvents("af_purchase").size(), 1u);
}

// The names come from PrintTo. GoogleTest allows only letters, digits and underscores in them and
// wants them unique, so a new case must differ in its printed text.
INSTANTIATE_TEST_SUITE_P(At, InterruptedWithCoins,
                         testing::Values(Interruption{0}, Interruption{1}, Interruption{2}, Interruption{4},
                                         Interruption{10, "PurchaseItem"}, Interruption{10, "ConsumeItem"}),
                         testing::PrintToStringParamName());
// Confirming real money leads through more calls than paying with coins, so more frames and more
// lost answers are tried, and also a line that is down altogether.
INSTANTIATE_TEST_SUITE_P(At, InterruptedWithMoney,
                         testing::Values(Interruption{0}, Interruption{1}, Interruption{2}, Interruption{3},
                                         Interruption{5}, Interruption{10, "GrantRealMoneyPurchase"},
                                         Interruption{10, "GetUserInventory"}, Interruption{10, "ConsumeItem"},
                                         Interruption{.frames = 10, .offline = true}),
                         testing::PrintToStringParamName());

class TappedPurchase : public Purchase {
protected:
    // Attached before the base starts the game, so that the calls made at login pass through the
    // tap as well.
    void SetUp() override {
        backend.Attach();
        Purchase::SetUp();
    }

    support::BackendTap backend;
};

// The pre-order gift is handed out by a screen of its own and stays in the inventory.
TEST_F(TappedPurchase, AGrantPassesOverThePreOrderGift) {
    // Adds the gift to the front of each inventory answer, where code that simply takes the first
    // item would consume it.
    backend.Rewrite("GetUserInventory", [](protocol::Json& inventory) {
        const protocol::Json gift = {{"ItemId", "offer.preorder"}, {"ItemInstanceId", "gift"}, {"RemainingUses", 1}};
        inventory["Inventory"].insert(inventory["Inventory"].begin(), gift);
    });
    const int gems = Account().HardCurrency();
    OpenStore(StoreCategories::Currency);
    Buy("currency.gems.small");
    game.Tap("confirmPurchase");
    support::FinishReveals(game);
    game.Wait(2);
    EXPECT_EQ(Account().HardCurrency(), gems + 100);
    const auto consumed = backend.Sent("ConsumeItem");
    ASSERT_EQ(consumed.size(), 1u) << "the gems bought are consumed once, and nothing else is";
    EXPECT_NE(consumed[0]["ItemInstanceId"], "gift");
    EXPECT_TRUE(game.CanTap("tab.Gacha")) << "the busy overlay has gone";
}

TEST_F(TappedPurchase, AGrantThatComesToNothingLeavesTheStoreUsable) {
    game.AllowError("refused by the test");
    // The purchase is refused on consuming, refused on drawing cards, or answered with an empty
    // list of cards. The last is a successful call that still grants nothing.
    const std::function<void()> faults[] = {
        [&] { backend.Refuse("ConsumeItem"); },
        [&] { backend.Refuse("getCardGacha"); },
        [&] { backend.Rewrite("getCardGacha", [](protocol::Json& answer) { answer["FunctionResult"] = "[]"; }); },
    };
    OpenStore(StoreCategories::Gacha);
    for (std::size_t fault = 0; fault < std::size(faults); ++fault) {
        faults[fault]();
        Buy("pack.basic");
        game.Wait(3);
        // A tab that can be tapped shows that the overlay did not stay behind after the failure.
        EXPECT_TRUE(game.CanTap("tab.Currency")) << "fault " << fault;
        // Takes the fault away, so the next round meets its own fault alone.
        backend.Restore();
    }
}

// The grant of an earlier purchase may end while the next one is on its way, and a subscription's takes the busy
// overlay away as it ends.
TEST_F(TappedPurchase, TheStoreStaysOutOfReachUntilThePurchaseUnderWayEnds) {
    PurchaserBase& purchaser = *IAPManager::Instance()->Purchaser();
    OpenStore(StoreCategories::Currency);
    // Keeps the subscription's grant unfinished, so that it is still running when the next
    // purchase begins.
    backend.Hold("ConsumeItem");
    purchaser.BuyProductByID(known_items::Subscription, {});
    game.Tap("confirmPurchase");
    game.Wait(2);

    // Empty means not answered yet, which a plain bool could not tell from a failure.
    std::optional<bool> bought;
    // The purchaser is called directly, not through a button of the store, so the test puts up the
    // overlay itself.
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    purchaser.BuyProductByID("currency.gems.small", [&](bool success) { bought = success; });
    game.Find("confirmPurchase");
    // Lets the subscription's grant end while the second purchase waits for confirmation. This is
    // the moment at which the overlay could be lost.
    backend.Restore();
    game.Wait(1);
    // Holds the second purchase too, so it cannot end during the 60 frames in which the store must
    // stay out of reach.
    backend.Hold("GrantRealMoneyPurchase");
    game.Tap("confirmPurchase");
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_FALSE(game.CanTap("tab.Gacha")) << "the store could be touched at frame " << frame;
        game.Step();
    }
    backend.Restore();
    game.Until([&] { return bought.has_value(); }, "the purchase to end");
    EXPECT_TRUE(*bought);
}

// The back key closed the store under the busy overlay, and a lost answer then left the overlay over the way to
// reconnect.
TEST_F(TappedPurchase, TheBackKeyWaitsForTheAnswerToACoinPurchase) {
    game.AllowError("Purchase Error ServiceUnavailable");
    OpenStore(StoreCategories::Offer);
    Link().LoseAnswers(1, "PurchaseItem");
    // The answer is held first and lost afterwards. The pause gives the back key a moment in which
    // the purchase is certainly under way.
    backend.Hold("PurchaseItem");
    Buy("offer.drills.punch");
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.HasScene("StoreScreen"));
    backend.Restore();
    game.Tap("reconnect");
    support::FinishReveals(game);
    EXPECT_TRUE(game.CanTap("tab.Gacha")) << "the busy overlay has gone";
}

TEST_F(Purchase, TheBuildingOffersTheStarterPackOnceADayUntilItIsBought) {
    EnterBuilding();
    // The tap also proves that the offer opened on the first visit.
    game.Tap("close");
    support::CloseAllPopups(game);
    EnterBuilding();
    EXPECT_FALSE(game.HasScene("StarterPackScreen"));

    // A day later the offer is back, and this time it is bought.
    game.JumpClock(86400);
    EnterBuilding();
    game.Tap("buyStarterPack");
    game.Tap("confirmPurchase");
    support::FinishReveals(game);
    EXPECT_TRUE(Progress().IsStaffOwned("Dagny") && Progress().IsStaffOwned("Oksana"));

    support::CloseAllPopups(game);
    game.JumpClock(86400);
    EnterBuilding();
    // Another day has passed, so it is the purchase and not the daily limit that keeps the offer
    // away.
    EXPECT_FALSE(game.HasScene("StarterPackScreen"));
}

TEST_F(Purchase, AnOptOutEndsTheDailyOfferButNotTheSaleWhichEndsWithTheWindow) {
    EnterBuilding();
    game.Tap("notShowAgain");
    game.UntilGone("StarterPackScreen");
    support::CloseAllPopups(game);
    game.JumpClock(86400);
    EnterBuilding();
    EXPECT_FALSE(game.HasScene("StarterPackScreen"));

    OpenStore(StoreCategories::Offer);
    // One day in, the sale is still on: the opt-out concerns the pop-up alone.
    EXPECT_TRUE(game.IsShown("buy.offer.pack.starter"));
    game.Tap("back");
    // Six days after the first offer in all, which lies beyond the end of the sale.
    game.JumpClock(5 * 86400);
    OpenStore(StoreCategories::Offer);
    EXPECT_FALSE(game.IsShown("buy.offer.pack.starter"));
}

TEST_F(Purchase, ARecoveredStarterPackLetsThePlayerChooseAStudent) {
    // Marks the pack as bought without choosing a student, as if the game had ended in between.
    Account().StarterPackBought();
    game.JumpClock(30 * 86400);  // Long after the offer has ended.
    tools::OpenMainScene(tools::SceneIdentifier::MainAccessScene);
    // The choice has to appear on the home screen by itself, although the offer's time is long
    // over.
    game.Tap("choose.Oksana", 20);
    game.Tap("grantStudent");
    support::FinishReveals(game);
    EXPECT_TRUE(Progress().IsStaffOwned("Oksana"));
    // The student who was not chosen must not be granted along with the other.
    EXPECT_FALSE(Progress().IsStaffOwned("Dagny"));
    EXPECT_TRUE(Progress().StarterPackStudentSelected());
}

TEST(VipOffer, ShowsNoWayToTheSeasonPassInTheFirstChapter) {
    support::Driver game;
    // Stops after the first screens instead of starting as a veteran, so the player is still in
    // the first chapter.
    support::PassFirstScreens(game);
    VIPSubscriptionSceneController::GoToSubscription();
    game.UntilScene("VIPSubscriptionScreen");
    EXPECT_TRUE(game.IsShown("buyVip"));
    EXPECT_FALSE(game.IsShown("seasonPass"));
    EXPECT_TRUE(game.Shows(tools::Text("VIP.ComingSoon")));
}

TEST_F(Purchase, TheSubscriptionLeadsToTheSeasonPass) {
    OpenStore(StoreCategories::Home);
    game.Tap("vipEntry");
    game.Tap("buyVip");
    game.Tap("confirmPurchase");
    // Waits for the text and the scene together, since the purchase and the change of screen need
    // not end in the same frame.
    game.Until([&] { return game.Shows("VIP") && game.HasScene("SeasonPassScreen"); }, "the season pass");
    game.Wait(2);
    EXPECT_FALSE(support::TouchableControls().empty()) << "the busy overlay has gone";
    EXPECT_FALSE(game.IsShown("buyVip"));
}

TEST_F(Purchase, AVipIsToldSoAndNeverOfferedTheSubscriptionAgain) {
    OpenStore(StoreCategories::Home);
    game.Tap("vipEntry");
    EXPECT_FALSE(game.IsShown("vipMember"));
    game.Tap("buyVip");
    game.Tap("confirmPurchase");
    game.UntilScene("SeasonPassScreen");
    EXPECT_TRUE(game.IsShown("vipMember"));
    support::CloseAllPopups(game);

    // The first round relies on the state of the running game, the second on what a new start
    // loads.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "opened again");
        if (restarted) RestartAndRecover();
        VIPSubscriptionSceneController::GoToSubscription();
        game.UntilScene("VIPSubscriptionScreen");
        EXPECT_TRUE(game.IsShown("vipMember"));
        EXPECT_FALSE(game.IsShown("buyVip"));
        support::CloseAllPopups(game);
    }
    OpenStore(StoreCategories::Home);
    EXPECT_FALSE(game.Shows(tools::Text("VIP.Entry")));
    OpenStore(StoreCategories::VIP);
    // The store's own VIP category must not offer it either, which is checked by the missing
    // price.
    EXPECT_FALSE(game.Shows(PlayFabStoreInfo::Create(known_items::Subscription)->PrintablePrice()));
}

}  // namespace
}  // namespace store
