import QtQuick
import Vz

// Waves.
QTEHandler {
    anchors.fill: parent

    PathStep { waypoints: [Qt.point(780, 620), Qt.point(1060, 420), Qt.point(1360, 760), Qt.point(1660, 540)] }
    DragStep { waypoints: [Qt.point(1640, 420), Qt.point(1340, 720), Qt.point(1060, 480), Qt.point(820, 700)] }
    TapStep { at: Qt.point(1000, 440); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(1440, 440) }
    PathStep { waypoints: [Qt.point(1560, 340), Qt.point(1060, 440), Qt.point(1400, 700), Qt.point(900, 840)] }
    DragStep { waypoints: [Qt.point(860, 800), Qt.point(1240, 380), Qt.point(1620, 800)] }
    TapStep { at: Qt.point(1240, 600) }
}
