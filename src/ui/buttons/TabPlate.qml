import QtQuick
import Vz

// The look of a tab, for whichever control holds it. Its children lie over the plate.
Slant {
    id: plate

    property bool chosen: false
    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias label: caption
    property alias icon: glyph.name
    property color tone: Theme.ivory

    anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
    implicitWidth: Math.max(130, caption.implicitWidth + row.besideCaption + 84)
    color: chosen ? tone : Theme.panelDark
    borderColor: chosen ? Qt.lighter(tone, 1.2) : Theme.line
    borderWidth: 2
    Behavior on color { ColorAnimation { duration: Theme.quick } }

    Row {
        id: row

        readonly property real besideCaption: glyph.visible ? glyph.width + spacing : 0

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; size: 44; tint: caption.color }
        Heading {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, plate.width - row.besideCaption - 44)
            size: 36
            color: plate.chosen ? Theme.textOn(plate.tone) : Theme.textDim
        }
    }
}
