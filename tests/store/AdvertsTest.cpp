#include "StoreFixture.h"
#include "platform/adverts/AdvertService.h"
#include "store/ads/AdManager.h"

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

    void FailLoads() {
        ads->Service().failLoads = true;
        ads->PreloadAd(true);
        ads->PreloadAd(false);
        game.Wait(1);
    }

    AdManager* ads = nullptr;
    QObject listener;
    int watched = 0;
    int cancelled = 0;
};

TEST_F(Adverts, PayOnlyWhenWatchedToTheEnd) {
    ShowRewarded();
    game.Tap("closeAdvert");
    game.Wait(1);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(0, 1));

    ShowRewarded();
    game.Wait(7);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(1, 1));
    const auto events = support::AnalyticsEvents("monetization_source_admob");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["reason"], "adsRoom");
}

TEST_F(Adverts, AFailedBackgroundLoadNeitherPaysNorCancels) {
    ShowRewarded();
    game.Wait(7);
    FailLoads();
    game.Wait(65);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(1, 0));
}

TEST_F(Adverts, AFailedLoadEndsItsRequestsAndIsTriedAgainLater) {
    FailLoads();
    ShowRewarded();
    game.Wait(1);
    EXPECT_EQ(std::pair(watched, cancelled), std::pair(0, 1));
    int finished = 0;
    ads->ShowInterstitialVideo([&] { ++finished; }, EAdEvent::None);
    game.Wait(1);
    EXPECT_EQ(finished, 1);

    ads->Service().failLoads = false;
    game.Wait(30);
    ShowRewarded();
    game.Wait(7);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Adverts, AnInterstitialThatNeverLoadsLetsItsRequesterGoOnAfterHalfAMinute) {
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
    AdManager::UpdateAdConsent(false);
    support::ReturnHome(game);
    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(AdManager::Instance()->Service().LastRequest().extras.at("npa"), "1");
}

}  // namespace
}  // namespace store
