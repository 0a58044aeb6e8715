#pragma once

#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Counts the missions that wait to be claimed, or 1 for a chapter that does.
class MissionNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void Refresh() override;

protected:
    void Subscribe() override;
};

}  // namespace shell
