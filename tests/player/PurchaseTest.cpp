/*
 * These tests follow a purchase from payment to grant, and through the recovery that a later start
 * offers when the two were cut apart. Paying leaves an item in the backend's inventory, and
 * consuming it brings the grant and its reveal screens. An item still unconsumed at a start is
 * announced in a pop-up, and its recovery goes on after "ok". The tests break this path at
 * different points through the backend tap, then count cards, coins or requests to show that each
 * purchase was granted once.
 */
#include "fight/cards/CompleteCardState.h"
#include "player/LoadedGame.h"
#include "player/staff/StaffState.h"
#include "progression/calendar/DailyRewardManager.h"
#include "protocol/backend/StandInReceipts.h"

namespace player {
namespace {

// Works on an account past the tutorial. Pay stops after the payment, and Buy goes on to the
// consumption, so a test can choose where a purchase is cut off.
class PurchaseGrant : public LoadedGame {
protected:
    PurchaseGrant() { SkipTutorial(); }

    /// Pays, which leaves the item in the backend's inventory.
    protocol::ItemInstance Pay(const std::string& id) {
        // The first listed price is the one paid. Real money, "RM", goes through a receipt with a
        // test transaction id, and other currencies are charged by the backend at exactly this
        // price.
        const auto& [code, price] = Client().GetCatalogItem(id)->VirtualCurrencyPrices.front();
        if (code == "RM") {
            return Call(protocol::GrantRealMoneyPurchaseRequest{id, protocol::TestTransactionId(id, "1")}).Items.back();
        }
        return Call(protocol::PurchaseItemRequest{id, price, code}).Items.back();
    }

    void Buy(const std::string& id) {
        // The callback counts purchases whose consumption has ended, whether it succeeded or
        // failed. A recovery does not go through it, so recovered items leave the count alone.
        PlayFabManager::ConsumeVirtualItem(Pay(id), [this] { ++grantsEnded; });
        game.Wait(1);
    }

    void RestartAndRecover() {
        // The backend has to answer again before the restart, or the start itself would run into
        // the fault. At least one purchase must be pending, since the pop-up is expected.
        backend.Restore();
        Restart();
        EXPECT_TRUE(game.Shows("Some rewards were on their way"));
        game.Tap("ok");
    }

    void ExpectNothingLeftToRecover() {
        // A further restart is the test for leftovers: an item still in the inventory would bring
        // the pop-up back.
        Restart();
        EXPECT_FALSE(game.HasScene("NotificationPopUp"));
    }

    // Adds up the copies over all cards and classes. A repeated grant shows as a higher sum,
    // whichever cards it brought.
    static int CardCopies() {
        int copies = 0;
        for (const auto& [id, classes] : VZProfile::OwnedCards()) {
            for (const auto& [cardClass, card] : classes) copies += card->cardDuplicates;
        }
        return copies;
    }

    int grantsEnded = 0;
};

TEST_F(PurchaseGrant, ACurrencyPackIsShownAndCreditedByTheBackendAlone) {
    Buy("currency.coins.small");
    // From a new account's 500 and 60, the pack takes 20 hard currency and brings 400 coins.
    EXPECT_EQ(Account().SoftCurrency(), 900);
    EXPECT_EQ(Account().HardCurrency(), 40);
    support::FinishReveals(game);
    EXPECT_EQ(grantsEnded, 1);
    Upload();
    // If the game added the coins it shows to those the backend has credited, the upload would
    // push another 400 and the server would hold 1300.
    EXPECT_EQ(ServerBalance("SC"), 900);
    ExpectNothingLeftToRecover();
}

TEST_F(PurchaseGrant, ABundleGrantsItsItemsByTheirCountsAndOnlyShowsItsCurrencies) {
    Buy("offer.drills.punch");
    support::FinishReveals(game);
    EXPECT_EQ(CardCopies(), 9);

    // The backend charges its own balance, so the added currency has to be uploaded before the
    // purchase.
    Account().ModifyHardCurrency(200);
    Upload();
    Buy("student.zuri");
    support::FinishReveals(game);
    // A student granted twice would have gained experience from the duplicate, so 0 XP means one
    // grant.
    EXPECT_EQ(VZProfile::FindOwnedStaff("Zuri")->XP, 0);
    EXPECT_TRUE(Progress().IsStudentPackBought("student.zuri"));

    const protocol::CatalogItem* featured = Client().GetCurrentFeaturedItem();
    // The expected sum is taken before buying, because afterwards both the balance and the
    // featured item have changed.
    const int coins = Account().SoftCurrency() + static_cast<int>(featured->Bundle->BundledVirtualCurrencies.at("SC"));
    Buy(featured->ItemId);
    support::FinishReveals(game);
    EXPECT_EQ(Account().SoftCurrency(), coins);
    EXPECT_NE(Client().GetCurrentFeaturedItem(), featured);
    EXPECT_EQ(grantsEnded, 3);
}

TEST_F(PurchaseGrant, GachasAndCardPacksAreOpenedAndShownOnce) {
    Buy("pack.basic");
    EXPECT_TRUE(game.HasScene("RewardsGachaScreen"));
    // The cards are checked before the reveal is finished: they belong to the player as soon as
    // the screen is open.
    EXPECT_GT(CardCopies(), 0);
    support::FinishReveals(game);

    Buy("VantorGacha");
    support::FinishReveals(game);
    EXPECT_EQ(backend.Sent("openGacha").size(), 1u);
    EXPECT_EQ(grantsEnded, 2);
    ExpectNothingLeftToRecover();
}

TEST_F(PurchaseGrant, AnInterruptedOneIsGrantedOnceAfterTheNextStart) {
    game.AllowError("ServiceUnavailable");
    // Pays for three purchases of the same offer. It must reach the server, which does the
    // charging.
    Account().ModifySoftCurrency(1000);
    Upload();
    // The purchase stops right after payment, then at a dropped consumption, then at one whose
    // answer is lost. In the last case the item may already be used up on the server, and the
    // grant is still owed.
    const std::function<void()> interruptions[] = {
        [&] { Pay("offer.drills.punch"); },
        [&] { backend.Drop("ConsumeItem"), Buy("offer.drills.punch"); },
        [&] { backend.LoseAnswer("ConsumeItem"), Buy("offer.drills.punch"); },
    };
    int copies = 0;
    for (const auto& interrupt : interruptions) {
        interrupt();
        EXPECT_EQ(CardCopies(), copies);
        RestartAndRecover();
        support::FinishReveals(game);
        ExpectNothingLeftToRecover();
        // Each round adds one grant of 9, so the sum goes 9, 18, 27. Before the recovery it must
        // still be the sum of the round before.
        EXPECT_EQ(CardCopies(), copies += 9);
    }
    EXPECT_EQ(grantsEnded, 2) << "a failed consumption must not leave its buyer waiting";
}

TEST_F(PurchaseGrant, OneThatWasGrantedWhileItsRecoveryWaitedIsNotGrantedAgain) {
    Account().ModifySoftCurrency(1000);
    Upload();
    const protocol::ItemInstance item = Pay("offer.drills.punch");
    Restart();
    // The item is consumed while the recovery's pop-up is still open. Tapping "ok" afterwards must
    // find it already granted, or there would be 18 copies.
    PlayFabManager::ConsumeVirtualItem(item);  // As the platform's store does with an unfinished transaction.
    support::FinishReveals(game);
    game.Tap("ok");
    game.Wait(2);
    ExpectNothingLeftToRecover();
    EXPECT_EQ(CardCopies(), 9);
}

TEST_F(PurchaseGrant, AKillDuringTheRecoveryRepeatsNoGrant) {
    game.AllowError("ServiceUnavailable");
    backend.LoseAnswer("ConsumeItem");
    Buy("offer.drills.punch");
    Buy("offer.drills.kick");

    // Both purchases are pending. The game is killed again once the first has been granted and its
    // screen is open, so the second recovery has just the other one left. A repeated grant would
    // give 27 copies.
    RestartAndRecover();
    game.UntilScene("RewardsScreen");
    EXPECT_EQ(CardCopies(), 9);
    RestartAndRecover();
    support::FinishReveals(game);
    EXPECT_EQ(CardCopies(), 18);
    ExpectNothingLeftToRecover();
}

TEST_F(PurchaseGrant, TheRecoveryGoesOnPastGrantsWithoutAScreenAndAsksOnceForEachPack) {
    game.AllowError("ServiceUnavailable");
    backend.Drop("openGacha");
    backend.Drop("getCardGacha");
    Buy("VantorGacha");
    Buy("pack.basic");
    EXPECT_EQ(grantsEnded, 2);
    Pay("offer.season.pass.consumable");
    Pay("offer.seasonpass.subscription");

    // Forgets the failed requests made while buying, so that the counts below cover the recovery
    // alone.
    backend.ForgetSent();
    RestartAndRecover();
    support::FinishReveals(game);
    EXPECT_TRUE(Progress().LastSeasonPassBought());
    EXPECT_EQ(backend.Sent("openGacha").size(), 1u);
    // The pass's days gone by bring packs of their own.
    const auto forThePack = [](const protocol::Json& sent) {
        // Searches the context as text, so the pack is found wherever its id stands in it.
        return sent["context"].dump().find("pack.basic") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(backend.Sent("getCardGacha"), forThePack), 1);
    ExpectNothingLeftToRecover();
}

// The days gone by come with the pass where no screen of it is open, as when a restart ends its purchase.
TEST_F(PurchaseGrant, TheSeasonPassPaysTheDaysGoneByWithoutItsScreen) {
    Pay("offer.season.pass.consumable");
    const int coins = Account().SoftCurrency();
    RestartAndRecover();
    support::FinishReveals(game);

    // Stops the test here if the pass was not granted, since the days below would then all fail
    // for that one reason.
    ASSERT_TRUE(Progress().LastSeasonPassBought());
    const int today = progression::DailyRewardManager::Instance()->DaysPassed();
    // Days count from 0 and today is included: with 3 days passed, four are checked.
    for (int day = 0; day <= today; ++day) EXPECT_TRUE(Progress().SeasonPassReceived(day)) << "day " << day;
    EXPECT_GT(Account().SoftCurrency(), coins);
    ExpectNothingLeftToRecover();
}

TEST_F(PurchaseGrant, CardPacksArePairedWithTheirStudentsWhilePending) {
    backend.Drop("getCardGacha");
    PlayFabManager::RequestCardGacha({"card_generator", "qteWin"}, {"Ilse"}, {}, {}, true);
    game.Wait(1);
    // The answer is dropped, so the packs stay pending. One student for two packs pairs with the
    // first and leaves the second with null, and the request carries the one real student.
    EXPECT_EQ(protocol::ToJsonText(Account().PendingCardGachas),
              R"([{"Item1":"card_generator","Item2":"Ilse"},{"Item1":"qteWin","Item2":null}])");
    EXPECT_EQ(backend.Sent("getCardGacha").at(0)["students"].size(), 1u);
}

}  // namespace
}  // namespace player
