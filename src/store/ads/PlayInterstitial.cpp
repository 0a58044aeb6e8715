/*
 * Requests an interstitial without a placement and emits the end signal through a guard on this
 * component.
 */
#include "store/ads/PlayInterstitial.h"

#include "store/ads/AdManager.h"

namespace store {

void PlayInterstitial::PlayAd() {
    AdManager::Instance()->ShowInterstitialVideo(engine::Guard(this, [this] { emit interstitialEnded(); }),
                                                 EAdEvent::None);
}

}  // namespace store
