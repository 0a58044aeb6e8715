import QtQuick
import Vz

// A small slanted tag: "New", "Level 3", a countdown.
Slant {
    id: chip

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias label: caption
    property alias icon: glyph.name

    implicitWidth: row.width + 44
    implicitHeight: 52
    color: Theme.panelLight
    radius: 6

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; size: 32; tint: caption.color }
        Heading { id: caption; anchors.verticalCenter: parent.verticalCenter; size: 30; color: Theme.textOn(chip.color) }
    }
}
