import QtQuick
import Vz

SimpleImageItem {
    id: view
    objectName: "item." + itemId
    image: picture

    SimpleItemFrame {
        item: view

        Picture { id: picture; anchors.fill: parent; radius: 10; greyed: view.locked }
    }
}
