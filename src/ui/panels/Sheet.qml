import QtQuick
import Vz

// The raised surface of a pop-up, lit from above in its tone.
Rectangle {
    id: sheet

    property color tone: Theme.ember

    radius: 28
    border { color: Qt.tint("#6C73A8", Theme.alpha(tone, 0.12)); width: 4 }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint("#42467E", Theme.alpha(sheet.tone, 0.08)) }
        GradientStop { position: Math.min(0.5, 240 / Math.max(sheet.height, 1)); color: "#2E3152" }
        GradientStop { position: 1; color: "#1F2138" }
    }
}
