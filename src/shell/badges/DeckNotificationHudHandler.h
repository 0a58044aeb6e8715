#pragma once

#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Counts the owned cards that are new or can be upgraded.
class DeckNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void Refresh() override;

protected:
    void Subscribe() override;
};

}  // namespace shell
