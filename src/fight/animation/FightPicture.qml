import QtQuick
import QtQuick3D
import Vz

// The stage, the two fighters and the camera, as an AnimationHandler directs them.
SceneView {
    id: picture

    required property AnimationHandler handler
    // Above 1 it closes in on the fighters, for a view with no cards in front of it.
    property real zoom: 1
    readonly property FighterController player1Controller: first.controller
    readonly property FighterController player2Controller: second.controller
    readonly property string scenery: handler.stageMesh
    readonly property color rimColor: ({ "FightStage.SorelDo": "#bfe9ff", "FightStage.Tournament": "#ffe2f0" })[scenery] ?? "#ffb066"

    environment: FigureEnvironment {}

    Node {
        position: picture.handler.cameraRig.position
        rotation: picture.handler.cameraRig.rotation

        PerspectiveCamera {
            eulerRotation.x: (picture.zoom - 1) * 5
            fieldOfView: picture.handler.cameraRig.fieldOfView / picture.zoom
            clipNear: 0.5
            clipFar: 200
        }
    }
    FighterMark { id: first; rimColor: picture.rimColor }
    FighterMark { id: second; rimColor: picture.rimColor; mirrored: true }
    SceneryModel { mesh: picture.scenery; time: picture.handler.stageTime }
    PaintedModel { mesh: picture.scenery && picture.scenery + ".Shade"; visible: mesh !== ""; translucent: true }
    SceneryModel { mesh: picture.scenery && picture.scenery + ".Glow"; time: picture.handler.stageTime; glowing: true }
}
