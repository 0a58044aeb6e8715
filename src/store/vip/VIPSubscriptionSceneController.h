/*
 * Exposes the VIP subscription screen to QML through properties that share one change signal.
 * InitializeScene fills them and a completed purchase updates the membership flags. The purchase
 * ends in the same season pass step that QML can call directly.
 */
#pragma once

#include "tools/scenes/SceneController.h"

namespace store {

/// Sells the VIP subscription and leads to the season pass.
class VIPSubscriptionSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed)
    Q_PROPERTY(QString seasonPassImage MEMBER _seasonPassImage NOTIFY changed)
    Q_PROPERTY(bool onSale MEMBER _onSale NOTIFY changed)
    Q_PROPERTY(bool member MEMBER _member NOTIFY changed)
    Q_PROPERTY(bool seasonRunning MEMBER _seasonRunning NOTIFY changed)

public:
    static void GoToSubscription();

    engine::Routine InitializeScene() override;

    Q_INVOKABLE void BuyVIP();
    Q_INVOKABLE void DisplaySeasonPass();

signals:
    void changed();

private:
    QString _price;
    QString _description;
    QString _seasonPassImage;
    bool _onSale = false;  // Never to a member.
    bool _member = false;
    // True when SeasonOnSale finds a season, so it is also false throughout the first chapter.
    bool _seasonRunning = false;
};

}  // namespace store
