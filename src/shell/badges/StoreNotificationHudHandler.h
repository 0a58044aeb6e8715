#pragma once

#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Shows while the store has news that the player has not seen.
class StoreNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* symbolLabel MEMBER _symbolLabel REQUIRED)

public:
    void Refresh() override;

protected:
    void Subscribe() override;

private:
    engine::Label* _symbolLabel = nullptr;
};

}  // namespace shell
