/*
 * Plays out an advert's life in coroutines: `Load` answers a frame later, and `Show` uses up a
 * loaded advert and counts its spot down.
 */
#include "platform/adverts/AdvertService.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace platform {

void AdvertService::Initialize(std::function<void(const std::vector<AdvertNetworkStatus>&)> onDone) {
    engine::Post(this, [onDone] { onDone({{.name = "House", .ready = true, .description = "the game's own spot"}}); });
}

void AdvertService::Load(AdvertKind kind, AdvertRequest request) {
    _lastRequest = std::move(request);
    // The old advert goes at once, so `Show` does nothing for this kind until the new load
    // succeeds.
    _loaded.erase(kind);
    StartCoroutine(FinishLoad(kind));
}

engine::Routine AdvertService::FinishLoad(AdvertKind kind) {
    co_await engine::NextFrame();
    if (holdLoads) {
        co_return;
    }
    if (failLoads) {
        OnFailedToLoad(kind, "No advert is available");
    } else {
        _loaded.insert(kind);
        OnLoaded(kind);
    }
}

void AdvertService::Show(AdvertKind kind) {
    // `_showing` is tested first, so a call during a running spot does not use up an advert.
    if (!_showing && _loaded.erase(kind) > 0) {
        StartCoroutine(PlaySpot(kind));
    }
}

engine::Routine AdvertService::PlaySpot(AdvertKind kind) {
    _showing = kind;
    _secondsLeft = _spotSeconds;
    _closeRequested = false;
    emit changed();
    co_await engine::NextFrame();
    OnOpening(kind);

    while (_secondsLeft > 0 && !_closeRequested) {
        co_await engine::NextFrame();
        _secondsLeft -= engine::Time::UnscaledDeltaTime();
        emit changed();
    }
    _showing.reset();
    emit changed();
    // The time left decides, not the close request: closing in the very frame that ends the spot
    // still earns the reward.
    if (kind == AdvertKind::Rewarded && _secondsLeft <= 0) {
        OnRewarded();
    }
    OnClosed(kind);
}

}  // namespace platform
