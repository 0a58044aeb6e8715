import QtQuick
import Vz

// The foundry's first form: unhurried, with one of each kind of step.
QTEHandler {
    anchors.fill: parent

    TapStep { at: Qt.point(1150, 560) }
    TapStep { at: Qt.point(1520, 420) }
    PathStep { waypoints: [Qt.point(820, 760), Qt.point(1180, 520), Qt.point(1600, 720)] }
    TapStep { at: Qt.point(960, 440) }
    DragStep { waypoints: [Qt.point(850, 420), Qt.point(1200, 720), Qt.point(1620, 480)] }
    TapStep { at: Qt.point(1240, 600) }
}
