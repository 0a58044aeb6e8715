import QtQuick
import Vz

// One number of the results, with its picture and its name.
Panel {
    id: tile

    property alias iconKey: picture.key
    property alias iconTint: picture.tint
    property alias textKey: caption.textKey
    property alias text: number.text
    property alias accent: number.color
    property alias note: note.text
    // Shown on the tile's corner when not empty.
    property alias multiplier: tag.text

    height: 136
    tone: Theme.panelDark

    Picture { id: picture; x: 20; width: 88; height: 88; anchors.verticalCenter: parent.verticalCenter }
    Heading { id: caption; x: 126; y: 14; width: tile.width - x - 16; size: Theme.fontSmall; color: Theme.textDim }
    Heading { id: number; x: 126; y: 48; size: 66; capitals: false }
    Heading {
        id: note
        anchors { left: number.right; leftMargin: 16; baseline: number.baseline }
        size: 34
        capitals: false
        color: Theme.textDim
    }
    Chip {
        id: tag
        anchors { right: parent.right; top: parent.top; margins: -14 }
        visible: text !== ""
        color: Theme.gold
        label.capitals: false
    }
}
