import QtQuick
import Vz

// An eddy, and a crescent moon.
QTEHandler {
    anchors.fill: parent

    DragStep { waypoints: [Qt.point(900, 600), Qt.point(1240, 360), Qt.point(1580, 600), Qt.point(1240, 840)] }
    TapStep { at: Qt.point(940, 480); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(1240, 720); nextStepFraction: 0.6 }
    TapStep { at: Qt.point(1540, 480) }
    PathStep { waypoints: [Qt.point(1400, 330), Qt.point(1040, 440), Qt.point(1040, 740), Qt.point(1400, 850)] }
    DragStep { waypoints: [Qt.point(1620, 760), Qt.point(1240, 560), Qt.point(860, 400)] }
    TapStep { at: Qt.point(1240, 600) }
}
