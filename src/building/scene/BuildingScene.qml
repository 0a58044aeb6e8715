import QtQuick
import QtQuick3D
import Vz

BuildingSceneController {
    id: screen

    // The 3D node that everything in the world hangs from.
    readonly property Node space: worldRoot
    // The view that draws the world, for what is shown of it on the screen.
    readonly property Item sceneView: world
    // How far the facade stands behind the camera's pivot, and the camera's focal length in stage units.
    readonly property real facadeDepth: 12
    readonly property real focalLength: 1766
    // The facade's canvas has this many units to the metre, and is drawn at `canvasScale`.
    readonly property real metre: 100
    readonly property real canvasScale: focalLength / (facadeDepth - rig.eye.z) / metre
    // The controls on the canvas grow more slowly than the rooms when the camera moves in. Drawn farther back than
    // the usual overview, as over a tall building, they keep the size they have there, which a finger can touch.
    readonly property real controlScale: Math.max(Math.pow(0.8 / canvasScale, 0.6), 0.8 / canvasScale)

    // Where a height on the screen lies on the facade's canvas.
    function canvasY(screenY) {
        return (screenY - facade.y) / canvasScale
    }

    function inSight(position, reach) {
        const pixels = canvasScale * metre
        return Math.abs(position.x - rig.eye.x) < width / 2 / pixels + reach
            && Math.abs(position.y - rig.eye.y) < height / 2 / pixels + reach
    }

    camera: rig
    buildingHolder: facade
    contextualMenu: menu
    rankingChecker: checker
    onEstablishingShotStarted: shot.play("EstablishingShot")

    VZDailyRankingRewardChecker { id: checker }
    CoverWatch { id: cover }

    BuildingCameraHandler {
        id: rig
        buildingFocus: Qt.vector3d(0, 3.2, 0)
        zoomBoundaries: Qt.vector2d(-13, 2.5)
        playArea: Qt.vector4d(-7.8, 1.1, 7.8, 3.6)
        sensitivityScale: screen.width / screen.canvasScale / screen.metre
        onFocusAbandoned: zoomOut => screen.UnfocusCamera(zoomOut)
    }

    SceneView {
        id: world
        visible: rig.showsWorld && !cover.covered && !lastDrawing.shown
        environment: FigureEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: Theme.ink }
        camera: eye

        PerspectiveCamera {
            id: eye
            position: Qt.vector3d(rig.eye.x, rig.eye.y, screen.facadeDepth - rig.eye.z)
            rotation: rig.heading
            fieldOfView: 2 * Math.atan(screen.height / 2 / screen.focalLength) * 180 / Math.PI
            clipNear: 2
            clipFar: 150
        }
        Node { id: worldRoot }
    }
    // While a pop-up eases in, the rooms stand as they were, and only it is drawn anew.
    SceneStill { id: lastDrawing; view: world; wanted: cover.arriving }

    Item {
        id: facade
        x: screen.width / 2 - rig.eye.x * screen.metre * scale
        y: screen.height / 2 + rig.eye.y * screen.metre * scale
        scale: screen.canvasScale
        opacity: rig.showsInterface && !cover.covered ? 1 - letterbox.closed : 0
        enabled: rig.showsInterface
    }

    Item {
        anchors.fill: parent
        opacity: cover.covered ? 0 : 1 - letterbox.closed

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 230
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.7; color: Theme.alpha(Theme.ink, 0.7) }
            }
        }
        CanvasSafeArea { MainHUDManagerView { anchors.fill: parent } }
        SceneLoader { id: home; sceneToLoad: "MainAccessScene"; loadSceneMode: SceneLoader.Single }
        IconButton {
            objectName: "home"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.gapLarge; bottomMargin: 52 }
            width: 112; height: 112
            icon: "home"
            textKey: "Building.Home"
            tone: Theme.panelDark
            onTapped: home.LoadScene()

            GodBoxElement { godboxID: ["Hud.Home"] }
        }
    }

    ContextualMenuView { id: menu; anchors.fill: parent }

    Item {
        id: letterbox

        property real closed: 0

        anchors.fill: parent
        visible: closed > 0

        Rectangle { width: parent.width; height: 130 * letterbox.closed; color: Theme.ink }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 130 * letterbox.closed; color: Theme.ink }
    }
    Animator {
        id: shot
        realTime: true

        AnimatorState { name: "Open" }
        AnimatorState {
            name: "EstablishingShot"; length: 1
            Track { target: letterbox; property: "closed"; keys: [0, 1, 0.65, 1, 1, 0]; easing: Easing.InOutQuad }
        }
    }
}
