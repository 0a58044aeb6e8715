import QtQuick
import QtQuick3D
import Vz

// A room in which students work. Its middle is kept free for the tap that selects it.
RoomUIHandlerView {
    id: view

    // The picture and the amount of what has been earned.
    required property string rewardPicture
    required property string earned
    // One clip for each place in the room.
    required property var exercises
    // For each student, a share to show under the portrait.
    property var progress: []

    readonly property bool working: workingArea && timerArea
    readonly property bool closeUp: room.world.canvasScale > 1  // qmllint disable type
    readonly property var places: [Qt.vector3d(-0.2, 0, -0.9), Qt.vector3d(1.05, 0, -1.2), Qt.vector3d(-1.4, 0, -1.1)]

    rewardAnimator: claim

    Node {
        parent: view.node

        Repeater3D {
            model: stage.drawn ? view.students : []

            FighterFigure {
                position: view.places[index % view.places.length]
                eulerRotation.y: view.working ? [30, 65, 40][index % 3] : 10
                fighter: modelData.fighter + (view.closeUp ? "" : ".Distant")
                beltColor: modelData.belt
                clip: view.working ? view.exercises[index % view.exercises.length]
                                   : view.rewardArea ? "Dojo.Cheer" : "Dojo.Stand"
                phase: (index * 0.37 + Number(view.roomID) * 0.21) % 1
                running: view.node.visible
                ink: view.highlight ? 0.009 : 0
            }
        }
    }

    // Each student at work, where the room shows her, for the tutorial's lines that speak of her.
    Repeater {
        model: view.students

        Item {
            visible: view.node.visible

            GodBoxElement {
                force: true
                godboxID: view.roomID && modelData.id ? ["AtWork." + view.roomID + "." + modelData.id] : []
                sceneView: view.room.world.sceneView
                sceneNode: view.node
                sceneLow: view.places[index % view.places.length].plus(Qt.vector3d(-0.45, 0, -0.35))
                sceneHigh: view.places[index % view.places.length].plus(Qt.vector3d(0.45, 2, 0.35))
            }
        }
    }

    Row {
        x: 8; y: 8
        scale: view.controlScale
        transformOrigin: Item.TopLeft
        spacing: 6

        Chip { objectName: "level"; icon: "star"; text: view.level; color: Theme.ink; label.size: 36; height: 56 }
        Repeater {
            model: view.students.length

            Panel {
                width: 62; height: 62; radius: 12
                tone: Theme.panelDark

                Picture { anchors { fill: parent; margins: 3 } radius: 9; key: view.students[index]?.portrait ?? "" }
                Rectangle {
                    y: 64; width: 62; height: 12
                    visible: index < view.progress.length
                    color: Theme.ink

                    Rectangle {
                        x: 2; y: 2; height: 8
                        width: 58 * (view.progress[index] ?? 0)
                        color: Theme.good

                        Behavior on width { NumberAnimation { duration: 500 } }
                    }
                }
            }
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -4 }
        visible: !view.bottomUnderTopBar
        scale: view.controlScale

        PrimaryButton {
            objectName: "assign"
            anchors.centerIn: parent
            visible: view.startWorkingArea
            width: 320
            icon: "plus"
            textKey: "Room.StartWorking"
            onTapped: view.room.AddStaff()
        }
        JobTimer {
            anchors.centerIn: parent
            visible: view.timerArea
            tone: view.upgradeArea ? "#2E9444" : "#2478C0"
            fill: view.timerFill
            // With a shift done and waiting, the time is the next shift's, not that of what is done.
            text: view.rewardArea && view.workingArea && !view.upgradeArea ? Texts.get("Room.NextShift", [view.timerText]) : view.timerText
            onRushed: view.room.Rush()

            GodBoxElement { force: true; godboxID: view.roomID ? ["RoomTimer." + view.roomID] : [] }
        }
        Chip {
            objectName: "full"
            anchors.centerIn: parent
            visible: view.workingArea && !view.timerArea
            height: 60
            color: Theme.good
            icon: "check"
            label.size: 38
            textKey: "Room.Full"
        }
        SlantButton {
            objectName: "claimUpgrade"
            anchors.centerIn: parent
            visible: view.upgradeArea && !view.timerArea
            width: 340
            tone: Theme.good
            icon: "star"
            textKey: "Room.ClaimUpgrade"
            onTapped: view.room.ClaimUpgrade()
        }
    }

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: view.upgradeArea
        color: Theme.alpha(Theme.ink, view.timerArea ? 0.62 : 0.25)

        Rays { anchors.centerIn: parent; width: 380; visible: !view.timerArea; tone: Theme.good }
        Icon {
            anchors { centerIn: parent; verticalCenterOffset: -24 }
            name: view.timerArea ? "hammer" : "up"
            size: 110
            transformOrigin: Item.BottomLeft

            SequentialAnimation on rotation {
                running: view.upgradeArea && view.timerArea && stage.drawn
                alwaysRunToEnd: true
                loops: Animation.Infinite
                NumberAnimation { to: -28; duration: 520; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 130; easing.type: Easing.InQuad }
            }
        }
        Heading {
            anchors { centerIn: parent; verticalCenterOffset: 70 }
            visible: view.timerArea
            textKey: "Room.Upgrading"
            size: 40
        }
    }

    Item {
        id: corner
        anchors { right: parent.right; top: parent.top; rightMargin: 2; topMargin: 14 }
        width: 150; height: 160
        scale: view.controlScale
        transformOrigin: Item.TopRight

        TapArea {
            id: bubble
            objectName: "claim"
            anchors.fill: parent
            visible: view.rewardArea && !flying.visible
            onTapped: view.room.Claim()

            Rays { anchors.centerIn: disc; width: 260 }
            Panel { id: disc; x: 11; y: 4; width: 128; height: 128; radius: 64; tone: Theme.panelDark; highlighted: true }
            Picture {
                anchors { fill: disc; margins: 6 }
                key: view.rewardPicture

                SequentialAnimation on rotation {
                    running: bubble.visible && stage.drawn
                    loops: Animation.Infinite
                    NumberAnimation { to: 9; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -9; duration: 600; easing.type: Easing.InOutSine }
                }
            }
            Chip {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                color: Theme.accent
                text: view.earned
                label { size: 36; capitals: false }
            }
            GodBoxElement { force: true; godboxID: view.roomID ? ["Claim." + view.roomID] : [] }
        }
        Picture { id: flying; x: 17; width: 116; height: 116; visible: claim.stateName === "Claim"; key: view.rewardPicture }
        Burst { id: sparks; anchors.centerIn: parent; reach: 200 }
    }

    Animator {
        id: claim

        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Claim"; trigger: "Claim"; length: 0.5; next: "Idle"
            onEntered: sparks.fire()
            Track { target: flying; property: "y"; keys: [0, 10, 0.5, -170] }
            Track { target: flying; property: "scale"; keys: [0, 1, 0.2, 1.6, 0.5, 1.2] }
            Track { target: flying; property: "opacity"; keys: [0, 1, 0.3, 1, 0.5, 0] }
        }
    }
}
