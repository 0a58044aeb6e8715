/*
 * Checks that currency changes made on the device reach the backend once, and that both sides
 * agree afterwards. A change moves the local balance at once and stays pending until an upload
 * pushes it and reads the balances back. `Account()` is the local side and `ServerBalance` the
 * backend's, while `backend` can hold, drop or refuse a call by its name. The expected numbers
 * rest on the fixture's opening balances: 500 soft currency, 60 gems and 20 energy. The later
 * tests cover energy over time, spends beyond the balance, the currency labels and the saved
 * inventory.
 */
#include "player/LoadedGame.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

using Wallet = LoadedGame;

constexpr const char* kAdd = "AddUserVirtualCurrency";
// One energy returns every four minutes. Times below are multiples of this, so 2.5 of them are 600
// seconds.
constexpr double kSecondsPerEnergy = 240;

TEST_F(Wallet, PushesEachChangedCurrencyAndReadsTheBalancesBack) {
    Account().ModifySoftCurrency(50);
    Account().ModifyEnergy(-3);
    backend.ForgetSent();
    Client().StartCoroutine(Client().UpdateCurrencies());
    Client().StartCoroutine(Client().UpdateCurrencies());  // Must not send the same changes again.
    game.Wait(1);

    // The energy spend of -3 goes out as a positive amount. Each of the two coroutines still reads
    // the balances, which gives the two empty requests at the end.
    EXPECT_EQ(protocol::ToJsonText(backend.Sent("")),
              R"([{"VirtualCurrency":"SC","Amount":50},{"VirtualCurrency":"EN","Amount":3},{},{}])");
    EXPECT_EQ(ServerBalance("SC"), 550);
    EXPECT_EQ(ServerBalance("EN"), 17);
}

TEST_F(Wallet, KeepsWhatIsEarnedDuringASync) {
    // The 7 are earned once while the push is under way and once while the balances are being
    // read. The second round starts at 557, so it compares with `before` and not with a fixed
    // number.
    for (const char* slowCall : {kAdd, "GetUserInventory"}) {
        const int before = Account().SoftCurrency();
        Account().ModifySoftCurrency(50);
        backend.Hold(slowCall);
        Upload();
        Account().ModifySoftCurrency(7);
        backend.Restore();
        game.Wait(1);
        // Only 50 were pushed, so the balance read back must not wipe out the 7. They stay pending
        // for the next upload.
        EXPECT_EQ(Account().SoftCurrency(), before + 57) << slowCall;
        Upload();
        EXPECT_EQ(ServerBalance("SC"), before + 57) << slowCall;
    }
}

TEST_F(Wallet, APushCountsOnceWhereverTheConnectionOrTheGameDies) {
    game.AllowError("ServiceUnavailable");
    int expected = 500;
    for (const bool serverApplied : {false, true}) {
        for (const bool killed : {false, true}) {
            // Either the push is applied and its answer is lost, or it never arrives. The client
            // can't tell which, yet the 50 must count once in both cases.
            serverApplied ? backend.LoseAnswer(kAdd) : backend.Drop(kAdd);
            Account().ModifySoftCurrency(50);
            Upload();
            Account().ModifySoftCurrency(1);
            // This read comes while the fate of the push is open. In the first round the backend
            // still has 500 and the player must keep seeing 551.
            Client().RequestBackendInventory(true);
            game.Wait(1);
            expected += 51;
            SCOPED_TRACE(testing::Message() << "applied " << serverApplied << ", killed " << killed);
            EXPECT_EQ(Account().SoftCurrency(), expected);

            backend.Restore();
            // The restart comes before the retry, so the unsettled push has to survive in what the
            // game saved.
            if (killed) Restart();
            Upload();
            EXPECT_EQ(Account().SoftCurrency(), expected);
            EXPECT_EQ(ServerBalance("SC"), expected);
        }
    }
}

TEST_F(Wallet, ARefusedPushGivesWayToTheBackendsBalance) {
    game.AllowError("refused by the test");
    backend.Refuse(kAdd, protocol::PlayFabErrorCode::InternalError);  // The server's own trouble is no refusal.
    Account().ModifySoftCurrency(50);
    Upload();
    EXPECT_EQ(Account().SoftCurrency(), 550);

    backend.Refuse(kAdd);
    // Nothing new was earned, so this upload carries the same 50, which the internal error had
    // left pending. A real refusal drops them: 550 goes back to 500.
    Upload();
    EXPECT_EQ(Account().SoftCurrency(), 500);
    EXPECT_EQ(Account().GetCurrencyUpdateByType(ECurrencyType::eSoft), 0);
}

TEST_F(Wallet, ASpendThatTheBackendCannotCoverIsRefusedOnceAndGivesWayToItsBalance) {
    game.AllowError("Error changing backend currency");
    game.AllowError("Upload Error: InsufficientFunds");
    Call(protocol::SubtractUserVirtualCurrencyRequest{"HC", 50});  // Another device spent them.
    // The spend passes locally because the device still shows 60 gems, though the backend is down
    // to 10.
    EXPECT_TRUE(Account().ModifyHardCurrency(-48));
    backend.ForgetSent();
    Upload();
    EXPECT_EQ(Account().HardCurrency(), 10);
    EXPECT_EQ(Account().GetCurrencyUpdateByType(ECurrencyType::eHard), 0);
    EXPECT_EQ(ServerBalance("HC"), 10);

    game.Wait(2 * kUploadTurn);
    EXPECT_EQ(backend.Sent("SubtractUserVirtualCurrency").size(), 1U) << "a refusal is not asked again";
    EXPECT_EQ(Account().HardCurrency(), 10);
}

TEST_F(Wallet, EnergyFromTheBackendIsAnnouncedAndHeldToTheHardCap) {
    int announced = 0;
    Account().OnCurrencyModified.Subscribe(&Account(), [&](ECurrencyType, int, int now) { announced = now; });
    Account().SetCurrencyFromBackend(ECurrencyType::eEnergy, 30);
    EXPECT_EQ(announced, 30);
    Account().SetCurrencyFromBackend(ECurrencyType::eEnergy, 600);
    EXPECT_EQ(announced, 500);
    // The 100 above the cap become a pending spend, so that the next push can bring the backend
    // down to 500 as well.
    EXPECT_EQ(Account().GetCurrencyUpdateByType(ECurrencyType::eEnergy), -100);
}

TEST_F(Wallet, EnergyRegeneratesAtHomeAndIsCreditedForTimeAway) {
    SkipTutorial();
    Account().ModifyEnergy(0);
    Account().ModifyEnergy(-15);
    Kill(2.5 * kSecondsPerEnergy);
    support::ReturnHome(game);
    // Only whole periods count: 2.5 of them add 2 to the 5 that were left.
    EXPECT_EQ(Account().Energy(), 7);

    game.Wait(kSecondsPerEnergy);
    EXPECT_EQ(Account().Energy(), 8);
    game.Pause(3.2 * kSecondsPerEnergy);
    EXPECT_EQ(Account().Energy(), 11);
    game.Pause(100 * kSecondsPerEnergy);
    // Regeneration stops at 20, however long the absence. The cap of 500 is another limit, for
    // balances that come from the backend.
    EXPECT_EQ(Account().Energy(), 20);
}

TEST_F(Wallet, AClockThatWentBackTakesNoEnergy) {
    Account().ModifyEnergy(-15);
    // The last update now lies a day ahead, so the elapsed time is negative and must not be turned
    // into a loss.
    Account().LastEnergyUpdateByTime = tools::Now().AddDays(1);
    Account().StartCoroutine(Account().InitEnergy());
    game.Wait(1);
    EXPECT_EQ(Account().Energy(), 5);
}

TEST_F(Wallet, ASpendBeyondTheBalanceIsSilentInTheTutorialAndThenOffersTheStore) {
    EXPECT_FALSE(Account().ModifyHardCurrency(-61));
    game.Wait(1);
    EXPECT_FALSE(game.HasScene("SimpleOptionPopUp"));

    support::StartAsVeteran(game);
    EXPECT_FALSE(Account().ModifyHardCurrency(-61));
    EXPECT_EQ(Account().HardCurrency(), 60);
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("Not enough gems"));
    game.Tap("ok");
    game.UntilScene("StoreScreen");
}

TEST_F(Wallet, EnergyIsRefilledForGemsButOnlyBelowTheCap) {
    support::StartAsVeteran(game);
    Account().ModifyEnergy(-12);
    EXPECT_FALSE(Account().ModifyEnergy(-9));
    game.UntilScene("BottomPopUp");
    game.Tap("accept");
    game.UntilGone("BottomPopUp");
    game.Until([] { return Account().Energy() == 20; }, "the refill");
    // The 12 missing energy would take 12 times 4 minutes to return and cost 12 gems, which leaves
    // 60 - 12 = 48 gems.
    EXPECT_EQ(Account().HardCurrency(), 48);  // 48 minutes of waiting.

    Account().ModifyEnergy(10, true, true);
    bool closed = false;
    // With 30 energy there is nothing to refill, so the callback must run before this call
    // returns.
    Account().DisplayNeedCurrencyPopup(ECurrencyType::eEnergy, [&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST_F(Wallet, ARefillIsPaidFromTheBackendsGemsOrNotAtAll) {
    support::StartAsVeteran(game);
    Call(protocol::SubtractUserVirtualCurrencyRequest{"HC", 50});  // Another device spent them.
    Account().ModifyEnergy(-12);
    EXPECT_FALSE(Account().ModifyEnergy(-9));
    game.UntilScene("BottomPopUp");
    game.Tap("accept");  // 12 gems, of the 60 shown.
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("Not enough gems"));
    EXPECT_EQ(Account().HardCurrency(), 10);
    // The refill is not granted when its payment fails: energy stays at 20 - 12 = 8.
    EXPECT_EQ(Account().Energy(), 8);
    Upload();
    EXPECT_EQ(ServerBalance("HC"), 10);
    EXPECT_EQ(ServerBalance("EN"), 8);
}

TEST_F(Wallet, AScreensLabelsEndOnTheLatestBalances) {
    game.Show(R"(CurrenciesUpdater { softCurrencyLabel: soft; hardCurrencyLabel: hard
        BodyText { id: soft; objectName: "soft" }
        BodyText { id: hard; objectName: "hard" } })");
    game.Step(2);
    Account().ModifySoftCurrency(5000);
    game.Wait(1);
    Account().ModifySoftCurrency(-4000);
    Account().ModifyEnergy(-1);
    game.Wait(1.6);
    EXPECT_EQ(game.TextOf("soft"), "1,500");
    EXPECT_EQ(game.TextOf("hard"), "60");
}

TEST_F(Wallet, InventoryItemsAreCountedAnnouncedAndSaved) {
    std::vector<std::pair<int, int>> changes;
    Account().OnInventoryItemModified.Subscribe(
        &Account(), [&](ItemType, int before, int after) { changes.emplace_back(before, after); });
    Account().ModifyInventory(ItemType::B, 5);
    Account().ModifyInventory(ItemType::B, -2);
    Account().ModifyInventory(ItemType::D, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 5}, {5, 3}, {0, 1}}));

    Restart();
    EXPECT_EQ(Account().GetInventoryItemAmount(ItemType::B), 3);
    // The count adds up amounts, not kinds: 3 of one and 1 of the other.
    EXPECT_EQ(Account().GetInventoryCount(), 4);
}

}  // namespace
}  // namespace player
