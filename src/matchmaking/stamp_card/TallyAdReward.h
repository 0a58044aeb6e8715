#pragma once

#include "engine/core/Component.h"
#include "fight/match/EndScreenType.h"

namespace matchmaking {

/// The stamp card that ends the results screen: a stamp per fight and, once the card is full, a coupon offer.
/// Its view is hidden until `DisplayStamps`.
class TallyAdReward : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase MEMBER _phase NOTIFY changed)
    Q_PROPERTY(int stampSlots MEMBER _stampSlots NOTIFY changed)
    /// The last of them is this fight's.
    Q_PROPERTY(int stamps MEMBER _stamps NOTIFY changed)
    Q_PROPERTY(QString couponPrice MEMBER _couponPrice NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY changed)

public:
    enum class Phase { Hidden, Collecting, LastStamp, Coupon };
    Q_ENUM(Phase)

    /// The caller has already added this fight's stamp to the profile.
    void DisplayStamps(fight::EndScreenType result);

    /// The view calls this when the last stamp has landed.
    Q_INVOKABLE void ShowCouponState();
    /// Asks first when the coupon's energy would pass the limit.
    Q_INVOKABLE void TryPurchase();
    Q_INVOKABLE void GetBackToLobby();

signals:
    void changed();

private:
    void PurchaseIAP();

    fight::EndScreenType _result = fight::EndScreenType::Winner;
    Phase _phase = Phase::Hidden;
    int _stampSlots = 0;
    int _stamps = 0;
    QString _couponPrice;
    bool _busy = false;
};

}  // namespace matchmaking
