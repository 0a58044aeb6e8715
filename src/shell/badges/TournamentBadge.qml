import QtQuick
import Vz

TournamentNotificationHudHandler {
    anchors.fill: parent
    notificationContainer: bubble
    notificationIcon: sign
    playableIcon: "Icon.trophy"
    claimableIcon: "Icon.gift"

    NotificationBubble {
        id: bubble
        objectName: "tournamentBadge"
        width: 72; height: 72
        text: ""

        Picture { id: sign; anchors { fill: parent; margins: 14 } }
    }
}
