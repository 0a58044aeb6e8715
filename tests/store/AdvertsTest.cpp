/*
 * Sends advert requests through the manager while the service behind it works, fails or holds its
 * loads, and counts how the requests end. A rewarded advert reports to its own callback when
 * watched, while a cancellation arrives through the manager's shared callback, so the two counters
 * together describe an outcome. The failLoads and holdLoads switches stay set until a test changes
 * them. Game time moves through waits, which have to be long enough for loads, playback and
 * retries.
 */
#include "StoreFixture.h"
#include "platform/adverts/AdvertService.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "store/ads/AdManager.h"
#include "store/purchase/IAPManager.h"
#include "tools/connection/DisconnectionHandler.h"

namespace store {
namespace {

class Adverts : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ads = AdManager::Instance();
        ads->AdCancelledCallback.Subscribe(&listener, [this] { ++cancelled; });
    }

    void ShowRewarded() {
        ads->ShowRewardVideo([this] { ++watched; }, EAdEvent::adsRoom);
    }

    // Fails a load of both kinds, then waits for the failures to arrive. The switch stays on
    // afterwards, so later attempts fail as well.
    void FailLoads() {
        ads->Service().failLoads = true;
        ads->PreloadAd(true);
        ads->PreloadAd(false);
        game.Wait(1);
    }

    // Taken once in SetUp. The test that restarts the game asks for the instance again afterwards
    // instead of using this pointer.
    AdManager* ads = nullptr;
    QObject listener;
    int watched = 0;
    int cancelled = 0;
};

// Keeps the handler's order, so a comparison with ElementsAre checks which pop-ups are open and
// also how they are stacked.
std::vector<std::string> Popups() {
    std::vector<std::string> names;
    for (const tools::ManagedScene& popup : tools::SceneFlowHandler::Popups()) names.push_back(popup.Identifier);
    return names;
}

// Whatever opens meanwhile, the back key stays off until the advert or the purchase that the store waits for is over,
// since it would close the store under them, and while the lost-connection pop-up lies in front of everything.
TEST_F(Adverts, AndPurchasesHoldTheBackKeyAcrossTheScenesThatOpenMeanwhile) {
    const struct {
        const char* holder;
        std::function<void()> start;
        const char* end;
    } holders[] = {
        {"an advert", [this] { ShowRewarded(); }, "closeAdvert"},
        {"a purchase", [this] { Buy("currency.gems.small"); }, "cancelPurchase"},
        {"the lost connection",
         [] { tools::DisconnectionHandler::ConnectionLost(tools::DisconnectionHandler::ConnectionRestablished); },
         "reconnect"},
    };
    for (const auto& [holder, start, end] : holders) {
        SCOPED_TRACE(holder);
        OpenStore(StoreCategories::Currency);
        start();
        // The holder has to be in place before another pop-up opens over it, or the test would not
        // cover the overlap.
        game.Find(end);
        tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, shell::MasterPopupSceneModel("Title", "Text"));
        game.UntilScene("NotificationPopUp");
        EXPECT_FALSE(tools::TransitionManager::EnableBackButton());
        game.Back();
        EXPECT_THAT(Popups(), testing::ElementsAre("StoreScreen", "NotificationPopUp"));

        // Ending the holder gives the back key back: the next press closes the notification and
        // leaves the store open.
        game.Tap(end);
        game.Wait(1);
        game.Back();
        EXPECT_THAT(Popups(), testing::ElementsAre("StoreScreen"));
        support::CloseAllPopups(game);
    }
}

TEST_F(Adverts, PayOnlyWhenWatchedToTheEnd) {
    ShowRewarded();
    game.Tap("closeAdvert");
    game.Wait(1);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(0, 1));

    ShowRewarded();
    game.Wait(7);
    // The cancellation is still the one from the closed advert. The single event below shows that
    // closing early reports no income either.
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(1, 1));
    const auto events = support::AnalyticsEvents("monetization_source_admob");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["reason"], "adsRoom");
}

TEST_F(Adverts, AFailedBackgroundLoadNeitherPaysNorCancels) {
    ShowRewarded();
    game.Wait(7);
    FailLoads();
    // Leaves time for later load attempts, which fail too. None of them may touch the counters of
    // an advert already watched.
    game.Wait(65);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(1, 0));
}

TEST_F(Adverts, AFailedLoadEndsItsRequestsAndIsTriedAgainLater) {
    FailLoads();
    ShowRewarded();
    game.Wait(1);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(0, 1));
    int finished = 0;
    // An interstitial pays nothing, so its callback means that the requester may go on, and it
    // runs even though the load has failed.
    ads->ShowInterstitialVideo([&] { ++finished; }, EAdEvent::None);
    game.Wait(1);
    EXPECT_EQ(finished, 1);

    ads->Service().failLoads = false;
    game.Wait(30);
    ShowRewarded();
    game.Wait(7);
    EXPECT_EQ(watched, 1);
    // The request that ended with the failure must not be answered a second time once loads
    // succeed.
    EXPECT_EQ(finished, 1);
}

TEST_F(Adverts, AnInterstitialThatNeverLoadsLetsItsRequesterGoOnAfterHalfAMinute) {
    // A held load neither succeeds nor fails, so nothing but the time limit can end the request:
    // it is still open at 29 seconds and over by 31.
    ads->Service().holdLoads = true;
    ads->PreloadAd(false);
    int finished = 0;
    ads->ShowInterstitialVideo([&] { ++finished; }, EAdEvent::None);
    game.Wait(29);
    EXPECT_EQ(finished, 0);
    game.Wait(2);
    EXPECT_EQ(std::pair(finished, cancelled), std::pair(1, 1));
}

TEST_F(Adverts, WithheldConsentIsKeptAndAsksForPlainAdverts) {
    EXPECT_FALSE(ads->Service().LastRequest().extras.contains("npa"));
    game.Restart();
    support::PassFirstScreens(game);  // The first load cleared the preferences, so this start gives consent once more.
    game.Restart();
    // The refusal is followed by one more restart, so the request checked at the end has to take
    // it from what was stored.
    AdManager::UpdateAdConsent(false);
    support::ReturnHome(game);
    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(AdManager::Instance()->Service().LastRequest().extras.at("npa"), "1");
}

}  // namespace
}  // namespace store
