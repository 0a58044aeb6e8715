import QtQuick
import Vz

// A button with no look of its own: its children are the look, and dip when it is pressed.
Button {
    id: button

    default property alias content: face.data
    property alias face: face

    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Accessible.onPressAction: tapped()

    Item {
        id: face
        anchors.fill: parent
        scale: button.down && button.interactable ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
    }
}
