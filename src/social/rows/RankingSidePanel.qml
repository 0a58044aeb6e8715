import QtQuick
import Vz

// Says what a ranking is about, beside its list. Its children follow the words.
Panel {
    default property alias extras: column.data
    property alias pictureKey: picture.key
    property alias titleKey: title.textKey
    property alias descriptionKey: words.textKey

    width: 480
    height: parent.height

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; margins: 36; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Picture {
            id: picture
            width: parent.width; height: 260

            Rays { z: -1; anchors.centerIn: parent; width: 440; height: 440; opacity: 0.35 }
        }
        Heading { id: title; width: parent.width; size: 54; horizontalAlignment: Text.AlignHCenter }
        BodyText { id: words; width: parent.width; size: 30; color: Theme.textDim; horizontalAlignment: Text.AlignHCenter }
    }
}
