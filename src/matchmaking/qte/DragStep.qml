import QtQuick
import Vz

// An orb to hold while it travels.
QTEDrag {
    id: step

    anchors.fill: parent
    qteLength: 2.2
    // The orb may be caught late and then needs its whole length.
    nextStepFraction: 1.6
    reach: 140

    CurveLine { points: step.line; thickness: 30; color: Theme.alpha(Theme.ink, 0.7) }
    CurveLine { points: step.line; thickness: 14; color: Theme.energy }
    StepMark { at: step.waypoints[step.waypoints.length - 1]; width: 70; tone: Theme.energy }
    StepMark {
        objectName: "dragOrb"
        at: step.cursor
        width: 190
        icon: "bolt"
        tone: step.held ? Theme.good : Theme.energy
        timeLeft: step.held ? 0 : 1 - step.progress
    }
}
