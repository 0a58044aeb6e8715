#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/adverts/AdvertKind.h"
#include "player/save/SaveOwner.h"
#include "protocol/time/DateTime.h"
#include "store/analytics/EAdEvent.h"
#include "tools/services/Singleton.h"

namespace platform {
class AdvertService;
}

namespace progression {
struct RewardsBundle;
}

namespace store {

/// Keeps a rewarded and an interstitial advert loaded and shows them. One request is open at a time: a new one drops
/// the earlier without a word.
class AdManager : public engine::Component, public tools::Singleton<AdManager>, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::AdvertService* service MEMBER _service REQUIRED)
    Q_PROPERTY(bool preloadAdVideo MEMBER _preloadAdVideo)

public:
    AdManager() : SaveOwner("AdManagement.AdManager") {}

    /// Ends in `onWatched` or in `AdCancelledCallback`.
    void ShowRewardVideo(std::function<void()> onWatched, EAdEvent placement);
    /// Grants the rewards when the advert was watched, and shows them if `display` is set.
    void ShowRewardVideo(progression::RewardsBundle rewards, EAdEvent placement, bool display);
    /// `onFinished` runs even when no advert could be shown.
    void ShowInterstitialVideo(std::function<void()> onFinished, EAdEvent placement);

    /// Notes the consent to personalised adverts. It takes effect when the saved game has loaded, so it may be called
    /// before this service exists.
    static void UpdateAdConsent(bool consent);
    void PreloadAd(bool rewarded);
    bool PreloadsAds() const { return _preloadAdVideo; }
    void ResetAdsWatched();
    platform::AdvertService& Service() const { return *_service; }

    /// The open request ended without its advert having been watched.
    engine::Event<> AdCancelledCallback;
    engine::Event<> OnRewardBundleProcessed;
    engine::Event<> OnRewardsScreenClosed;
    engine::Event<> OnAdsSeenReset;
    /// The debug screen's switch.
    bool useTestingAds = true;

protected:
    void Awake() override;

private:
    using Kind = platform::AdvertKind;

    struct Request {
        Kind kind;
        std::function<void()> onDone;
    };

    struct Loading {
        bool requested = false;
        bool failed = false;  // The last load failed and no other has been asked for.
        engine::RoutineHandle reloadTimer;
    };

    void OnDataLoaded();
    void ApproveGDPR(bool consent);
    void Load(Kind kind);
    void ShowVideo(Request request);
    engine::Routine WaitAndShow(Kind kind);
    engine::Routine ReloadLater(Kind kind);
    std::optional<Request> TakeRequest(Kind kind);
    void VideoAdNotCompleted(Kind kind);
    void GiveReward();
    void GiveVideoReward(progression::RewardsBundle& rewards, bool display);
    void OnFailedToLoad(Kind kind, const std::string& message);
    void OnClosed(Kind kind);
    Loading& LoadingOf(Kind kind) { return _loading[static_cast<std::size_t>(kind)]; }

    platform::AdvertService* _service = nullptr;
    bool _preloadAdVideo = true;
    std::array<Loading, 2> _loading;
    std::optional<Request> _request;
    engine::RoutineHandle _wait;

    int _adsSeen = 0;
    SAVED(_adsSeen);
    protocol::DateTime _adsTimerTask;  // When the last reward was granted.
    SAVED(_adsTimerTask);
    bool _gdprApproved = true;
    SAVED(_gdprApproved);
};

}  // namespace store
