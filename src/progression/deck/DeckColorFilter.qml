import QtQuick
import Vz

// Picks the colour of the moves in the card grid.
CollectionFilter {
    id: filter

    property color tone
    property alias studentID: badge.studentID

    objectName: "colour" + collectionIndex
    implicitWidth: 116
    implicitHeight: Theme.touch
    Accessible.role: Accessible.PageTab
    Accessible.name: objectName

    Slant {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        color: filter.isOn ? filter.tone : Theme.panelDark
        borderColor: filter.tone
        borderWidth: 3

        Picture {
            anchors.centerIn: parent
            width: 48; height: 48
            key: "Class." + filter.collectionIndex
            tint: filter.isOn ? "white" : filter.tone
        }
        DeckColorTabNotificationHandler {
            id: badge
            anchors { fill: parent; rightMargin: 10 }
            cardClass: filter.collectionIndex
            notificationContainer: bubble
            amountLabel: bubble.label

            NotificationBubble { id: bubble }
        }
    }
}
