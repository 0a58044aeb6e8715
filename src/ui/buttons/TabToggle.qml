import QtQuick
import Vz

// A tab or a filter. Give those that belong together one ToggleGroup.
Toggle {
    id: tab

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias label: caption
    property alias icon: glyph.name
    property color tone: Theme.ivory
    readonly property color captionColor: isOn ? Theme.textOn(tone) : Theme.textDim

    implicitWidth: Math.max(130, caption.implicitWidth + row.besideCaption + 84)
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5
    Accessible.role: Accessible.PageTab
    Accessible.name: caption.text || objectName

    Slant {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        color: tab.isOn ? tab.tone : Theme.panelDark
        borderColor: tab.isOn ? Qt.lighter(tab.tone, 1.2) : Theme.line
        borderWidth: 2
        scale: tab.down ? 0.95 : 1
        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Row {
            id: row

            readonly property real besideCaption: glyph.visible ? glyph.width + spacing : 0

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; size: 44; tint: tab.captionColor }
            Heading {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, tab.width - row.besideCaption - 44)
                size: 36
                color: tab.captionColor
            }
        }
    }
}
