import QtQuick
import Vz

// Blows in quick threes.
QTEHandler {
    anchors.fill: parent

    TapStep { at: Qt.point(900, 480); nextStepFraction: 0.55 }
    TapStep { at: Qt.point(1240, 480); nextStepFraction: 0.55 }
    TapStep { at: Qt.point(1580, 480) }
    PathStep { waypoints: [Qt.point(1560, 330), Qt.point(1300, 600), Qt.point(900, 820)] }
    TapStep { at: Qt.point(1580, 740); nextStepFraction: 0.55 }
    TapStep { at: Qt.point(1240, 740); nextStepFraction: 0.55 }
    TapStep { at: Qt.point(900, 740) }
    DragStep { waypoints: [Qt.point(900, 780), Qt.point(1240, 400), Qt.point(1580, 780)] }
    TapStep { at: Qt.point(1240, 560) }
}
