import QtQuick
import Vz

GameNotifications {
    manager: scheduler

    LocalNotificationsView { id: scheduler }
}
