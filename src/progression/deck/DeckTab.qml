import QtQuick
import Vz

// One of the two tabs above the card grid.
ActivableTab {
    id: tab

    property alias textKey: caption.textKey
    property alias studentID: badge.studentID
    property alias forWildCards: badge.isStudentsTab

    implicitWidth: 290
    implicitHeight: Theme.touch
    contentObject: SimpleTabContent {}  // Both tabs share the grid.
    Accessible.role: Accessible.PageTab
    Accessible.name: caption.text

    Slant {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        color: tab.isActive ? Theme.ivory : Theme.panelDark
        borderColor: Theme.line
        borderWidth: 2

        Heading { id: caption; anchors.centerIn: parent; size: 36; color: tab.isActive ? Theme.ink : Theme.textDim }
        DeckTopTabNotificationHandler {
            id: badge
            anchors.fill: parent
            notificationContainer: bubble
            amountLabel: bubble.label

            NotificationBubble { id: bubble }
        }
    }
}
