#pragma once

#include "engine/core/Component.h"
#include "fight/face/CardUIPresenter.h"

namespace fight {

/// The overlay that explains one card. It shows the card's own numbers, never what a fight has made of them.
class CardsInfo : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Set by the look once it has made its face, which it may do only when the overlay first shows.
    Q_PROPERTY(fight::CardUIPresenter* face MEMBER _face)
    Q_PROPERTY(QString cardName MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed)

public:
    void ShowCardInfo(const player::CardState& card);
    /// Does nothing while the overlay is hidden.
    Q_INVOKABLE void HideCardInfo();

signals:
    void changed();

private:
    CardUIPresenter* _face = nullptr;
    QString _name;
    QString _description;
};

}  // namespace fight
