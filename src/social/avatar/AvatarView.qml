import QtQuick
import Vz

// An avatar in its frame, with an optional ring of colour around both.
Item {
    id: view

    property alias picture: picture
    property alias frame: frame
    property color ring: "transparent"

    implicitWidth: 120
    implicitHeight: width

    Rectangle { anchors { fill: parent; margins: -Math.max(5, view.width * 0.03) } radius: width * 0.22; color: view.ring }
    Rectangle {
        anchors { fill: parent; margins: view.width * 0.06 }
        radius: width * 0.14
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.line }
            GradientStop { position: 1; color: Theme.iron }
        }

        Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: parent.radius }
    }
    Picture { id: frame; anchors.fill: parent }
}
