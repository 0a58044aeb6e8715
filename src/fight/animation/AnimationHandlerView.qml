import QtQuick
import QtQuick3D
import Vz

// The fight's 3D picture: the stage, the two fighters and the camera.
AnimationHandler {
    id: handler

    // Above 1 it closes in on the fighters, for a view with no cards in front of it.
    property real zoom: 1
    readonly property color rimColor: ({ "FightStage.SorelDo": "#bfe9ff", "FightStage.Tournament": "#ffe2f0" })[stageMesh] ?? "#ffb066"

    player1Controller: first.controller
    player2Controller: second.controller

    SceneView {
        environment: FigureEnvironment {}

        Node {
            position: handler.cameraRig.position
            rotation: handler.cameraRig.rotation

            PerspectiveCamera {
                eulerRotation.x: (handler.zoom - 1) * 5
                fieldOfView: handler.cameraRig.fieldOfView / handler.zoom
                clipNear: 0.5
                clipFar: 200
            }
        }
        FighterMark { id: first; rimColor: handler.rimColor }
        FighterMark { id: second; rimColor: handler.rimColor; mirrored: true }
        SceneryModel { mesh: handler.stageMesh; time: handler.stageTime }
        PaintedModel { mesh: handler.stageMesh && handler.stageMesh + ".Shade"; visible: mesh !== ""; translucent: true }
        SceneryModel { mesh: handler.stageMesh && handler.stageMesh + ".Glow"; time: handler.stageTime; glowing: true }
    }
}
