#pragma once

#include "store/ads/AdRewardMultiplierPopupModel.h"
#include "store/popups/TwoChoicePopupController.h"

namespace store {

/// Asks whether to watch an advert for more of a fight's rewards. What the advert grants is the opener's business.
class AdRewardMultiplierPopupController : public TwoChoicePopupController<AdRewardMultiplierPopupModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnSkipButtonClicked() { Answer(Model()->OnSkip); }
    Q_INVOKABLE void OnPlayButtonClicked() { Answer(Model()->OnPlay); }
};

}  // namespace store
