import QtQuick
import Vz

SimpleImageTextItem {
    id: view
    objectName: "item." + itemId
    image: picture
    label: caption

    SimpleItemFrame {
        item: view

        Picture { id: picture; anchors { fill: parent; bottomMargin: caption.height } radius: 10; fit: Picture.Cover }
        Heading {
            id: caption
            anchors.bottom: parent.bottom
            width: parent.width; height: 56
            size: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
