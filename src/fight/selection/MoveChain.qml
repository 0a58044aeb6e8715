import QtQuick
import Vz

// Move icons with an arrow from each to the next.
Row {
    id: chain

    property var icons: []
    property real size: 64

    Repeater {
        model: chain.icons
        Row {
            Icon {
                name: "right"
                size: chain.size * 0.5
                visible: index > 0
                tint: Theme.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
            Picture { key: modelData; width: chain.size; height: chain.size }
        }
    }
}
