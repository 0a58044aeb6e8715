import QtQuick
import Vz

// A raised, slanted button with a caption, an optional glyph before it and an optional price after it.
TapArea {
    id: button

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias label: caption
    property alias icon: glyph.name
    // Shown once its label has a text.
    property alias price: price
    property color tone: Theme.panelLight
    property int fontSize: 42
    readonly property color shownTone: interactable ? tone : "#474A5E"
    readonly property color captionColor: interactable ? Theme.textOn(tone) : Theme.textDim

    implicitWidth: Math.max(280, caption.implicitWidth + row.besideCaption + 100)
    implicitHeight: 104
    Accessible.name: caption.text || objectName

    Slant {
        anchors { fill: parent; topMargin: 8 }
        color: Qt.darker(Theme.shade(button.shownTone), 1.7)
    }
    Slant {
        width: parent.width
        height: parent.height - 8
        y: button.down && button.interactable ? 5 : 0
        color: Qt.lighter(button.shownTone, 1.14)
        bottomColor: Theme.shade(button.shownTone)
        borderColor: Qt.lighter(button.shownTone, 1.3)
        borderWidth: 2

        Row {
            id: row

            readonly property real besideCaption: (glyph.visible ? glyph.width + spacing : 0)
                                                  + (price.visible ? price.width + spacing : 0)

            anchors.centerIn: parent
            spacing: 14

            Icon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                size: button.fontSize * 1.15
                tint: button.captionColor
            }
            Heading {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - row.besideCaption - 60)
                size: button.fontSize
                color: button.captionColor
            }
            Amount {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                size: button.fontSize
                color: button.captionColor
                icon.visible: icon.key !== ""
            }
        }
    }
}
