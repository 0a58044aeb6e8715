import QtQuick
import Vz

StoreNotificationHudHandler {
    anchors.fill: parent
    notificationContainer: bubble
    symbolLabel: bubble.label

    NotificationBubble { id: bubble; objectName: "storeBadge" }
}
