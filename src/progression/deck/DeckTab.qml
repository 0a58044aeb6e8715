import QtQuick
import Vz

// One of the two tabs above the card grid.
ActivableTab {
    id: tab

    property alias textKey: plate.textKey
    property alias studentID: badge.studentID
    property alias forWildCards: badge.isStudentsTab

    implicitWidth: 290
    implicitHeight: Theme.touch
    contentObject: SimpleTabContent {}  // Both tabs share the grid.
    Accessible.role: Accessible.PageTab
    Accessible.name: plate.text

    TabPlate {
        id: plate
        chosen: tab.isActive

        DeckTopTabNotificationHandler {
            id: badge
            anchors.fill: parent
            notificationContainer: bubble
            amountLabel: bubble.label

            NotificationBubble { id: bubble }
        }
    }
}
