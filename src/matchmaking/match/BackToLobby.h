#pragma once

#include "engine/core/Component.h"

namespace matchmaking {

/// The common way out of a fight or a mini-game, back to the home screen or the building.
class BackToLobby : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void ToLobby();

    Q_INVOKABLE void GoBackToLobby() { ToLobby(); }
    Q_INVOKABLE void ChangeStatusToAvailableAndGoBackToLobby();
};

}  // namespace matchmaking
