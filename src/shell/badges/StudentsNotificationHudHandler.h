#pragma once

#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Counts the students who are new, have a new skin or can level up.
class StudentsNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void Refresh() override;

protected:
    void Subscribe() override;
};

}  // namespace shell
