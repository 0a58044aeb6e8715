import QtQuick
import Vz

// A round button with a glyph, and optionally a caption under it.
TapArea {
    id: button

    property alias icon: glyph.name
    property alias glyph: glyph
    property alias textKey: caption.textKey
    property color tone: Theme.panelLight

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.name: caption.text || objectName

    Panel { anchors.fill: parent; radius: height / 2; tone: button.tone; border.width: 3 }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: button.height * 0.54
        tint: Theme.textOn(button.tone)
        opacity: button.interactable ? 1 : 0.35
    }
    Heading {
        id: caption
        anchors { top: parent.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
        size: Theme.fontSmall
        outlined: true
    }
}
