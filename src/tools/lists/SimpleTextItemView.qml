import QtQuick
import Vz

SimpleTextItem {
    id: view
    objectName: "item." + itemId
    label: words

    SimpleItemFrame {
        item: view

        BodyText { id: words; anchors { fill: parent; leftMargin: 64; rightMargin: 64 } horizontalAlignment: Text.AlignHCenter }
    }
}
