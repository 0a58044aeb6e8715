#pragma once

#include "engine/widgets/Picture.h"
#include "shell/badges/NotificationHudHandler.h"

namespace shell {

/// Shows while a tournament can be played or its prize claimed. It looks only when it wakes.
class TournamentNotificationHudHandler : public NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* notificationIcon MEMBER _notificationIcon REQUIRED)
    /// Picture keys.
    Q_PROPERTY(QString playableIcon MEMBER _playableIcon REQUIRED)
    Q_PROPERTY(QString claimableIcon MEMBER _claimableIcon REQUIRED)

public:
    void Refresh() override;

private:
    void ShowIcon(bool playable);
    void AlternateIcons();

    engine::Picture* _notificationIcon = nullptr;
    QString _playableIcon;
    QString _claimableIcon;
    engine::Tween _alternation;
};

}  // namespace shell
