import QtQuick
import Vz

// A student on the deck editor's strip.
StaffItem {
    id: item
    presenter: student

    TapArea {
        objectName: "student." + item.staffID
        anchors.fill: parent
        onTapped: item.Assign()

        Panel { anchors.fill: parent; tone: Qt.darker(student.dojoColor, item.selected ? 1.1 : 2.2); highlighted: item.selected }
        StaffUIPresenter {
            id: student
            anchors { fill: parent; margins: 6 }
            staffImage: portrait
            staffName: name

            Picture { id: portrait; width: parent.width; height: width; radius: 12; opacity: item.selected ? 1 : 0.85 }
            Heading {
                id: name
                anchors { left: parent.left; right: parent.right; top: portrait.bottom; bottom: parent.bottom }
                size: 30
                horizontalAlignment: Text.AlignHCenter
            }
        }
        DeckStudentTabNotificationHandler {
            anchors { fill: parent; margins: 14 }
            studentID: item.staffID
            notificationContainer: bubble
            amountLabel: bubble.label

            NotificationBubble { id: bubble }
        }
    }
}
