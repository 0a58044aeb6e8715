import QtQuick
import Vz

// The ribbon across the top of a reveal.
Ribbon {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 56
    height: 124
    NumberAnimation on scale { from: 0.4; to: 1; duration: 420; easing.type: Easing.OutBack }
}
