#pragma once

#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Counts the friend requests that wait for an answer.
class SocialNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void Refresh() override;

protected:
    void Subscribe() override;
};

}  // namespace shell
