import QtQuick
import QtQuick3D
import Vz

// The stage, the two fighters and the camera, as an AnimationHandler directs them.
SceneView {
    id: picture

    required property AnimationHandler handler
    readonly property FighterController player1Controller: first.controller
    readonly property FighterController player2Controller: second.controller
    readonly property string scenery: handler.stageMesh
    readonly property color rimColor: ({ "FightStage.SorelDo": "#bfe9ff", "FightStage.Tournament": "#ffe2f0" })[scenery] ?? "#ffb066"

    environment: FigureEnvironment {}

    // The handler's camera rig places it.
    PerspectiveCamera { id: camera; clipNear: 0.5; clipFar: 200 }
    Binding { target: picture.handler.cameraRig; property: "camera"; value: camera }
    FighterMark { id: first; rimColor: picture.rimColor }
    FighterMark { id: second; rimColor: picture.rimColor; mirrored: true }
    SceneryModel { mesh: picture.scenery; time: picture.handler.stageTime }
    PaintedModel { mesh: picture.scenery && picture.scenery + ".Shade"; visible: mesh !== ""; translucent: true }
    SceneryModel { mesh: picture.scenery && picture.scenery + ".Glow"; time: picture.handler.stageTime; glowing: true }
}
