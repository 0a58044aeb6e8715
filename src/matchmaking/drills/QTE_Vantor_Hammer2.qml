import QtQuick
import Vz

// Blows round the anvil, and a zigzag of sparks.
QTEHandler {
    anchors.fill: parent

    TapStep { at: Qt.point(940, 420); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(1540, 420); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(1540, 780); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(940, 780) }
    PathStep { waypoints: [Qt.point(800, 720), Qt.point(1060, 420), Qt.point(1340, 740), Qt.point(1640, 420)] }
    TapStep { at: Qt.point(1100, 600); nextStepFraction: 0.5 }
    TapStep { at: Qt.point(1420, 600) }
    DragStep { waypoints: [Qt.point(1620, 420), Qt.point(1240, 560), Qt.point(860, 800)] }
    TapStep { at: Qt.point(1240, 560) }
}
