/*
 * Loads and shows rewarded and interstitial adverts and tells the requester how it ended.
 * ShowVideo stores one pending request and starts WaitAndShow, which shows the advert or gives up;
 * the service's events then end the request. TakeRequest removes it before its action runs, so it
 * can't end twice. Loading state is kept per kind, apart from the request, so adverts can be
 * loaded ahead and retried with nobody waiting. Service set-up and the first preloads wait for the
 * save data, which Awake subscribes to.
 */
#include "store/ads/AdManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "platform/adverts/AdvertService.h"
#include "player/save/SaveDataManager.h"
#include "progression/rewards/RewardsBundle.h"
#include "store/analytics/MonetizationEvents.h"
#include "store/settings/StoreSettings.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace store {
namespace {

constexpr float c_maxLoadingVideoDuration = 30;
// Real seconds between a failed load and the next try.
constexpr float c_reloadDelay = 30;

// Holds a consent given before the save data is loaded; empty when there is none to apply.
struct WaitingConsent {
    std::optional<bool> consent;
};

// Wraps an action so that the placement is reported after it. The action may be empty, and the
// report is still made.
std::function<void()> Reported(std::function<void()> action, void (*report)(EAdEvent), EAdEvent placement) {
    return [action = std::move(action), report, placement] {
        if (action) {
            action();
        }
        report(placement);
    };
}

}  // namespace

void AdManager::Awake() {
    player::SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, [this] { OnDataLoaded(); });
    _service->OnLoaded.Subscribe(this, [](Kind kind) { spdlog::debug("On {} Ad Loaded", kind); });
    _service->OnOpening.Subscribe(this, [this](Kind kind) {
        spdlog::info("On {} Ad Opened", kind);
        tools::TransitionManager::HoldBackKey(this, true);  // It would close the scenes under the advert.
    });
    _service->OnFailedToLoad.Subscribe(this, [this](Kind kind, const std::string& why) { OnFailedToLoad(kind, why); });
    _service->OnRewarded.Subscribe(this, [this] { GiveReward(); });
    _service->OnClosed.Subscribe(this, [this](Kind kind) { OnClosed(kind); });
}

// Only stores the answer; the next OnDataLoaded applies and saves it.
void AdManager::UpdateAdConsent(bool consent) {
    engine::PerRun<WaitingConsent>().consent = consent;
}

void AdManager::OnDataLoaded() {
    // Tests whether an answer exists, not what it is, so a stored false is applied as well. The
    // exchange empties the slot, and a later load of the save can't apply it again. This goes
    // before Initialize, so the preloads below are requested with the right consent.
    if (const auto consent = std::exchange(engine::PerRun<WaitingConsent>().consent, std::nullopt)) {
        ApproveGDPR(*consent);
    }
    _service->Initialize([this](const std::vector<platform::AdvertNetworkStatus>& networks) {
        for (const auto& network : networks) {
            spdlog::info("Adapter: {} {}. Description: {}", network.name,
                         network.ready ? "is initialized" : "not ready", network.description);
        }
        if (_preloadAdVideo) {
            Load(Kind::Rewarded);
            Load(Kind::Interstitial);
        }
    });
}

void AdManager::ApproveGDPR(bool consent) {
    _service->SetConsent(consent);
    _gdprApproved = consent;
    PartialSave("_gdprApproved");
    spdlog::info("GDPR Approval: {}", consent);
}

void AdManager::PreloadAd(bool rewarded) {
    Load(rewarded ? Kind::Rewarded : Kind::Interstitial);
}

void AdManager::Load(Kind kind) {
    Loading& loading = LoadingOf(kind);
    loading.requested = true;
    // A flag left from the last failure would make WaitAndShow give up on this new load.
    loading.failed = false;
    // A retry still waiting would otherwise load the same kind again.
    loading.reloadTimer.Stop();

    const StoreSettings& settings = StoreSettings::Get();
    platform::AdvertRequest request;
    request.unit = kind == Kind::Rewarded ? settings.rewardedAdUnit : settings.interstitialAdUnit;
    if (!_gdprApproved) {
        // Added as long as consent is missing or refused.
        request.extras["npa"] = "1";
    }
    spdlog::debug("Generate {} Ad for: {}. Consent GDPR: {}", kind, request.unit, _gdprApproved);
    _service->Load(kind, std::move(request));
}

void AdManager::ShowRewardVideo(std::function<void()> onWatched, EAdEvent placement) {
    ShowVideo({Kind::Rewarded, Reported(std::move(onWatched), MonetizationEvents::AdRewardEvent, placement)});
}

void AdManager::ShowRewardVideo(progression::RewardsBundle rewards, EAdEvent placement, bool display) {
    // The bundle is captured by copy, as the advert ends long after this call. The lambda is
    // mutable because GiveVideoReward takes that copy by non-const reference.
    ShowRewardVideo([this, rewards, display]() mutable { GiveVideoReward(rewards, display); }, placement);
}

void AdManager::ShowInterstitialVideo(std::function<void()> onFinished, EAdEvent placement) {
    ShowVideo(
        {Kind::Interstitial, Reported(std::move(onFinished), MonetizationEvents::AdInterstitialEvent, placement)});
}

// One request can be pending at a time: a new one takes the place of the old, whose wait is
// stopped.
void AdManager::ShowVideo(Request request) {
    const Kind kind = request.kind;
    _request = std::move(request);
    _wait.Stop();
    // With preloading on, a load asked for earlier is relied on. If that one has failed and waits
    // for its retry, no new load starts and WaitAndShow gives up after one frame.
    if (!_preloadAdVideo || !LoadingOf(kind).requested) {
        Load(kind);
    }
    _wait = StartCoroutine(WaitAndShow(kind));
}

// Never answers inside the request, so that a requester may subscribe to the outcome after asking.
engine::Routine AdManager::WaitAndShow(Kind kind) {
    float waited = 0;
    do {
        co_await engine::NextFrame();
        // Unscaled time keeps the limit running while the game's time is paused or slowed.
        waited += engine::Time::UnscaledDeltaTime();
    } while (!_service->IsLoaded(kind) && !LoadingOf(kind).failed && waited < c_maxLoadingVideoDuration);

    // Asks the service again instead of looking at why the loop ended, so an advert that arrives
    // in the last frame is still shown. The other branch covers both a failed load and the
    // timeout.
    if (_service->IsLoaded(kind)) {
        spdlog::info("Show Video Ad: {}", kind);
        _service->Show(kind);
    } else {
        spdlog::info("Video Ad Wait Timeout... Aborting");
        VideoAdNotCompleted(kind);
    }
}

// Empties the slot before the caller runs the action, so an action that asks for another advert
// doesn't have its new request wiped. A request of the other kind is left alone.
std::optional<AdManager::Request> AdManager::TakeRequest(Kind kind) {
    return _request && _request->kind == kind ? std::exchange(_request, std::nullopt) : std::nullopt;
}

void AdManager::VideoAdNotCompleted(Kind kind) {
    const auto request = TakeRequest(kind);
    if (!request) {
        return;
    }
    spdlog::info("Video ad not completed");
    // Raised for both kinds. For a rewarded advert it is all the requester gets, since `onDone`
    // would hand out the reward.
    AdCancelledCallback();
    if (kind == Kind::Interstitial) {
        request->onDone();  // Whatever waits for an interstitial goes on without one.
    }
}

// A request that waits for this load sees the flag and ends.
void AdManager::OnFailedToLoad(Kind kind, const std::string& message) {
    spdlog::info("On Video Ad Failed to load: {}", message);
    Loading& loading = LoadingOf(kind);
    loading.failed = true;
    loading.reloadTimer.Stop();
    loading.reloadTimer = StartCoroutine(ReloadLater(kind));
}

// If this load fails too, OnFailedToLoad starts the timer again, so tries go on at this interval
// until one succeeds.
engine::Routine AdManager::ReloadLater(Kind kind) {
    co_await engine::RealSeconds(c_reloadDelay);
    Load(kind);
}

void AdManager::GiveReward() {
    // A reward event without a pending rewarded request gives and counts nothing.
    const auto request = TakeRequest(Kind::Rewarded);
    if (!request) {
        return;
    }
    // The count and the time are updated and saved first, so `onDone` already sees the new values.
    ++_adsSeen;
    _adsTimerTask = tools::Now();
    PartialSave("_adsSeen");
    PartialSave("_adsTimerTask");
    spdlog::info("On receive your reward");
    request->onDone();
}

void AdManager::OnClosed(Kind kind) {
    spdlog::info("On {} Ad Closed", kind);
    // Undoes the hold set when the advert opened.
    tools::TransitionManager::HoldBackKey(this, false);
    if (_preloadAdVideo) {
        // Starts the next load before the request ends, so an action that asks for another advert
        // finds one under way.
        Load(kind);
    }
    if (kind == Kind::Rewarded) {
        VideoAdNotCompleted(kind);  // A watched advert has ended its request already.
    } else if (const auto request = TakeRequest(kind)) {
        // Closing an interstitial counts as finishing it, so no cancel event is raised.
        request->onDone();
    }
}

// The rewards are processed before anything is displayed. OnRewardsScreenClosed is raised with or
// without a screen, so listeners can wait for it in both cases.
void AdManager::GiveVideoReward(progression::RewardsBundle& rewards, bool display) {
    spdlog::info("On Reward Bundle");
    rewards.ProcessBundle();
    OnRewardBundleProcessed();
    if (display) {
        rewards.DisplayRewardsBundle([this] { OnRewardsScreenClosed(); });
    } else {
        OnRewardsScreenClosed();
    }
}

// Sets the count to 0 and the time to the earliest date, saves both, and only then tells the
// listeners.
void AdManager::ResetAdsWatched() {
    _adsSeen = 0;
    _adsTimerTask = protocol::DateTime::MinValue();
    PartialSave("_adsSeen");
    PartialSave("_adsTimerTask");
    OnAdsSeenReset();
}

}  // namespace store
