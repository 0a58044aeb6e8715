#pragma once

#include "tools/scenes/SceneController.h"

namespace store {

/// Five stars. A full rating leads to the game's store page, a lower one to a feedback mail; either ends the prompts.
class RateUsPopUpController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float timeBetweenStarsAnimations MEMBER _timeBetweenStarsAnimations)
    Q_PROPERTY(int starRequiredToStoreRate MEMBER _starRequiredToStoreRate)
    Q_PROPERTY(int litStars MEMBER _litStars NOTIFY changed)

public:
    void OnBack() override { CloseRating(); }

    Q_INVOKABLE void OnStarSelected(int stars);
    /// Puts the question off.
    Q_INVOKABLE void CloseRating();

signals:
    void changed();

protected:
    void OnDestroy() override;

private:
    engine::Routine Rate(int stars);

    float _timeBetweenStarsAnimations = 0.1f;
    int _starRequiredToStoreRate = 5;
    int _litStars = 0;
    bool _executed = false;
};

}  // namespace store
