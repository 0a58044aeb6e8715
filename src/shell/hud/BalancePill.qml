import QtQuick
import Vz

// One balance: its picture, its number and, while it can be topped up, a plus.
TapArea {
    id: pill

    property alias iconKey: picture.key
    property alias label: number
    // A bar behind the number, for a balance that has a cap.
    property alias fill: bar

    implicitWidth: interactable ? 280 : 230
    implicitHeight: Theme.touch
    Accessible.name: number.text

    Rectangle {
        id: plate
        anchors { fill: parent; leftMargin: 34; topMargin: 16; bottomMargin: 16 }
        radius: height / 2
        color: Theme.ink
        border { color: Theme.line; width: 2 }

        Picture {
            id: bar
            anchors { fill: parent; margins: 6 }
            solid: true
            fillAmount: 0
            radius: height / 2
            opacity: 0.5
        }
        Heading {
            id: number
            anchors { fill: parent; leftMargin: 52; rightMargin: plus.visible ? 68 : 24 }
            size: 42
            outlined: true
            horizontalAlignment: Text.AlignHCenter
        }
        Panel {
            id: plus
            anchors { right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
            width: 52; height: 52; radius: 26
            visible: pill.interactable
            tone: Qt.darker(Theme.good, 1.25)

            Icon { anchors.centerIn: parent; name: "plus"; size: 32 }
        }
    }
    Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
}
