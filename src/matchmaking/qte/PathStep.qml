import QtQuick
import Vz

// A lane to trace, from the arrow to the star.
QTEPath {
    id: step

    anchors.fill: parent
    qteLength: 2.8

    CurveLine { points: step.line; thickness: 132; color: step.held ? Theme.gold : Theme.ivory }
    CurveLine { points: step.line; thickness: 116; color: Theme.panelDark }
    CurveLine { points: step.line; thickness: 14; color: Theme.gold }
    StepMark { at: step.waypoints[step.waypoints.length - 1]; width: 130; icon: "star"; tone: Theme.panelLight }
    StepMark {
        readonly property point heading: Qt.point(step.waypoints[1].x - step.waypoints[0].x, step.waypoints[1].y - step.waypoints[0].y)

        objectName: "pathCursor"
        at: step.cursor
        icon: step.held ? "" : "right"
        rotation: Math.atan2(heading.y, heading.x) * 180 / Math.PI
        tone: Theme.gold
        timeLeft: 1 - step.progress
    }
}
