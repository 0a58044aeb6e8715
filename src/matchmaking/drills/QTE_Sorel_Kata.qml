import QtQuick
import Vz

// The lake's first form: unhurried, with one of each kind of step.
QTEHandler {
    anchors.fill: parent

    TapStep { at: Qt.point(1240, 560) }
    PathStep { waypoints: [Qt.point(820, 520), Qt.point(1200, 760), Qt.point(1620, 520)] }
    TapStep { at: Qt.point(1480, 420) }
    DragStep { waypoints: [Qt.point(1600, 720), Qt.point(1240, 440), Qt.point(860, 700)] }
    TapStep { at: Qt.point(1000, 460) }
    PathStep { waypoints: [Qt.point(900, 800), Qt.point(1200, 560), Qt.point(1560, 360)] }
}
