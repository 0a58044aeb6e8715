#pragma once

// Kept for a scene to place; no scene of the game places one yet.

#include "engine/core/Component.h"

namespace store {

/// Lets a scene show an interstitial and go on when it has ended, shown or not.
class PlayInterstitial : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PlayAd();

signals:
    void interstitialEnded();
};

}  // namespace store
