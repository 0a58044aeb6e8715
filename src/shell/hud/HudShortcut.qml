import QtQuick
import Vz

// One button of the shortcut row. Its children lie over its plate, so that a badge sits on the plate's corner.
TapArea {
    id: shortcut

    default property alias marks: plate.data
    property alias icon: glyph.name
    // A coloured picture in place of the glyph.
    property alias pictureKey: picture.key
    property alias textKey: caption.textKey
    property alias tone: plate.tone
    // The name by which the tutorial points at it.
    property string highlightID

    implicitWidth: 156
    implicitHeight: 150
    Accessible.name: caption.text

    face.children: [
        Panel {  // qmllint disable property
            id: plate
            anchors.horizontalCenter: parent.horizontalCenter
            width: 116; height: 108; radius: 26
            tone: Theme.panelLight
            border.width: 3

            Icon { id: glyph; anchors.centerIn: parent; size: 68 }
            Picture { id: picture; anchors.centerIn: parent; width: 100; height: 96 }
        },
        Heading {  // qmllint disable property
            id: caption
            anchors.bottom: parent.bottom
            width: parent.width
            size: Theme.fontSmall
            outlined: true
            horizontalAlignment: Text.AlignHCenter
        },
        GodBoxElement { godboxID: shortcut.highlightID ? [shortcut.highlightID] : [] }  // qmllint disable property
    ]
}
