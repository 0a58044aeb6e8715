import QtQuick
import Vz

// A count or a mark that asks for attention, on the top right corner of its parent.
Rectangle {
    property alias label: caption
    property alias text: caption.text

    x: parent ? parent.width - width * 0.75 : 0
    y: -height * 0.25
    width: Math.max(height, caption.implicitWidth + 24)
    height: 48
    radius: height / 2
    color: Theme.alert
    border { color: Theme.ivory; width: 3 }

    Heading { id: caption; anchors.centerIn: parent; size: 30; text: "!" }
}
