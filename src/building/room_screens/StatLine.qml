import QtQuick
import Vz

// A glyph, a caption and a value on one line.
Item {
    id: line

    property alias icon: glyph.name
    property alias glyph: glyph
    property alias textKey: caption.textKey
    property alias value: number.text
    property color valueColor: Theme.text

    width: parent.width
    height: 76

    Rectangle { anchors.fill: parent; radius: 12; color: Theme.alpha(Theme.ink, 0.5) }
    Icon { id: glyph; x: 18; anchors.verticalCenter: parent.verticalCenter; size: 44; tint: Theme.textDim }
    BodyText {
        id: caption
        anchors { left: glyph.right; right: number.left; margins: 16 }
        height: parent.height
        size: 30
    }
    Heading {
        id: number
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        capitals: false
        color: line.valueColor
    }
}
