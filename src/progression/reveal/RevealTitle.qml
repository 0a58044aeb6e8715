import QtQuick
import Vz

// The ribbon across the top of a reveal.
Slant {
    property alias label: caption

    anchors.horizontalCenter: parent.horizontalCenter
    y: 56
    width: caption.width + 220
    height: 124
    color: Theme.ember
    borderColor: Qt.lighter(Theme.ember, 1.3)
    borderWidth: 3
    NumberAnimation on scale { from: 0.4; to: 1; duration: 420; easing.type: Easing.OutBack }

    Heading { id: caption; anchors.centerIn: parent; width: Math.min(implicitWidth, 1400); size: Theme.fontTitle }
}
