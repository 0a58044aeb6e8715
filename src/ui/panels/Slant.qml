import QtQuick
import Vz

// The leaning plate that buttons, tabs and banners are cut from. Its children stay upright.
Item {
    id: slant

    property color color: Theme.panel
    property color bottomColor: Theme.shade(color)
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 10
    // Negative leans the other way.
    property real lean: Theme.slant

    Rectangle {
        readonly property real overhang: Math.abs(slant.lean) * height / 2

        anchors { fill: parent; leftMargin: overhang; rightMargin: overhang }
        radius: slant.radius
        antialiasing: true
        border { color: slant.borderColor; width: slant.borderWidth }
        gradient: Gradient {
            GradientStop { position: 0; color: slant.color }
            GradientStop { position: 1; color: slant.bottomColor }
        }
        transform: Matrix4x4 {
            matrix: Qt.matrix4x4(1, -slant.lean, 0, slant.lean * slant.height / 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
        }
    }
}
