/*
 * Connects the QML pop-up to the purchase: the scene supplies the widgets, reads the cost and
 * calls BuyRecovery.
 */
#pragma once

#include <QQmlComponent>

#include "engine/widgets/Button.h"
#include "progression/season_pass/SeasonPassRecoveryModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// Sells all the lost days of the season back at once, for hard currency.
class SeasonPassRecoveryPopUp : public tools::SceneControllerOf<SeasonPassRecoveryModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* recoveryItem MEMBER _recoveryItem REQUIRED)
    Q_PROPERTY(QQuickItem* recoveryItemsContainer MEMBER _recoveryItemsContainer REQUIRED)
    Q_PROPERTY(engine::Button* buyButton MEMBER _buyButton REQUIRED)
    Q_PROPERTY(int cost MEMBER _cost NOTIFY costChanged)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    Q_INVOKABLE void BuyRecovery();

signals:
    void costChanged();

private:
    // The QML scene has to set these three, as their properties are REQUIRED.
    QQmlComponent* _recoveryItem = nullptr;
    QQuickItem* _recoveryItemsContainer = nullptr;
    engine::Button* _buyButton = nullptr;
    // The price of all listed days together, zero until InitializeScene has worked it out.
    int _cost = 0;
};

}  // namespace progression
