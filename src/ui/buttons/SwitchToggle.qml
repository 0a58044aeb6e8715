import QtQuick
import Vz

// A setting that is on or off, with its caption to the left.
Toggle {
    id: toggle

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias icon: glyph.name

    implicitWidth: caption.x + caption.implicitWidth + track.width + Theme.gap
    implicitHeight: Theme.touch
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption.text || objectName
    Accessible.checked: isOn

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; tint: Theme.textDim }
    BodyText { id: caption; x: glyph.name ? glyph.width + Theme.gap : 0; height: parent.height }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 132; height: 68; radius: 34
        color: toggle.isOn ? Theme.lagoon : Theme.ink
        border { color: toggle.isOn ? Qt.lighter(Theme.lagoon, 1.3) : Theme.line; width: 2 }
        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Rectangle {
            x: toggle.isOn ? parent.width - width - 7 : 7
            y: 7; width: 54; height: 54; radius: 27
            color: toggle.isOn ? Theme.ivory : Theme.textDim
            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

            Icon { anchors.centerIn: parent; size: 32; name: toggle.isOn ? "check" : "close"; tint: Theme.iron }
        }
    }
}
