import QtQuick
import Vz

// The own student faces a place that nobody has taken yet.
Item {
    id: search

    property alias titleKey: title.textKey
    property alias student: student.key
    property alias studentBelt: student.belt

    signal cancelled()

    StudentPortrait {
        id: student
        anchors { right: middle.left; top: parent.top; bottom: parent.bottom; bottomMargin: -36 }
        width: 600
        align: Qt.point(0.5, 1)
    }

    Item {
        anchors { left: middle.right; verticalCenter: parent.verticalCenter }
        width: 600; height: 600

        Repeater {
            model: 3

            Rectangle {
                id: wave

                property real age: 0
                readonly property real phase: (age + index / 3) % 1

                anchors.centerIn: parent
                width: 560; height: width; radius: width / 2
                scale: 0.45 + 0.55 * phase
                opacity: 1 - phase
                color: "transparent"
                border { color: Theme.gold; width: 8 }
                NumberAnimation on age { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: wave.visible && stage.drawn }  // qmllint disable property
            }
        }
        Panel {
            anchors.centerIn: parent
            width: 260; height: width; radius: width / 2
            tone: Theme.panelDark
            highlighted: true

            Heading { anchors.centerIn: parent; size: 170; text: "?"; color: Theme.gold }
        }
    }

    Column {
        id: middle
        anchors.centerIn: parent
        width: 620
        spacing: Theme.gapLarge

        Heading { id: title; width: parent.width; size: Theme.fontTitle; outlined: true; horizontalAlignment: Text.AlignHCenter }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; textKey: "FindingOpponent.Hint" }
        SecondaryButton {
            objectName: "cancelSearch"
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "Common.Cancel"
            onTapped: search.cancelled()
        }
    }
}
