import QtQuick
import Vz

DeckNotificationHudHandler {
    anchors.fill: parent
    notificationContainer: bubble
    amountLabel: bubble.label

    NotificationBubble { id: bubble; objectName: "deckBadge" }
}
