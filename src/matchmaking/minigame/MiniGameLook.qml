import QtQuick
import Vz

// What both rooms' mini-games show.
Item {
    id: look

    required property QTESceneController game
    property alias bonusKey: tally.bonusKey
    readonly property alias canvas: canvas
    readonly property alias tally: tally
    readonly property color tone: game.inVantorZel ? Theme.ember : Theme.lagoon
    readonly property bool ended: game.phase === QTESceneController.Won || game.phase === QTESceneController.Lost

    signal continued()

    anchors.fill: parent

    Connections {
        target: look.game

        function onCountedDown(text) {
            countdown.text = text
            shrink.restart()
        }
        function onStepEnded(success, position) {
            feedback.createObject(canvas, { success: success, x: position.x, y: position.y })
            lunge.distance = success ? 70 : -40
            lunge.restart()
        }
    }

    Backdrop { place: look.game.inVantorZel ? "Foundry" : "Lake"; dim: 0.4 }
    Motes { tone: look.tone }

    StudentPortrait {
        anchors { bottom: parent.bottom; right: canvas.left; rightMargin: -690 }
        width: 690; height: 920
        key: look.game.student
        belt: look.game.studentBelt
        align: Qt.point(0.5, 1)
        transform: Translate { id: stance }

        SequentialAnimation {
            id: lunge

            property real distance

            NumberAnimation { target: stance; property: "x"; to: lunge.distance; duration: 70 }
            NumberAnimation { target: stance; property: "x"; to: 0; duration: 380; easing.type: Easing.OutBack }
        }
    }

    // Templates are laid out for this size.
    Item { id: canvas; anchors.centerIn: parent; width: 1920; height: 1080 }
    Component { id: feedback; StepFeedback {} }

    Item {
        anchors { fill: parent; margins: 36 }
        visible: look.game.phase === QTESceneController.Countdown || look.game.phase === QTESceneController.Playing || look.ended

        Slant {
            width: hearts.width + 90; height: Theme.touch
            color: Theme.ink

            Row {
                id: hearts
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Repeater {
                    model: look.game.tries

                    Icon { size: 60; name: "heart"; tint: index < look.game.triesLeft ? Theme.bad : Theme.panelLight }
                }
                Heading { objectName: "tries"; height: 60; text: look.game.triesLeft + "/" + look.game.tries }
            }
        }
        ProgressTrack {
            anchors.right: parent.right
            y: 16; width: 620; height: 64
            tone: look.tone
            fill.fillAmount: look.game.stepsCompleted / Math.max(1, look.game.steps)
            label.objectName: "steps"
            label.text: look.game.stepsCompleted + "/" + look.game.steps
        }
    }

    Heading {
        id: countdown
        anchors.centerIn: parent
        visible: look.game.phase === QTESceneController.Countdown
        size: 360
        color: Theme.gold
        outlined: true

        NumberAnimation on scale { id: shrink; running: false; from: 1.8; to: 0; duration: 1000; easing.type: Easing.InQuad }
    }

    Slant {
        anchors.centerIn: parent
        width: parent.width + 200; height: 260
        rotation: -4
        visible: look.ended
        color: look.game.phase === QTESceneController.Won ? Theme.gold : Theme.iron

        NumberAnimation on scale { running: look.ended; from: 3; to: 1; duration: Theme.ease; easing.type: Easing.OutCubic }
        Heading {
            anchors.centerIn: parent
            size: 170
            color: Theme.textOn(parent.color)
            textKey: look.game.phase === QTESceneController.Won ? "Title.Winner" : "Title.Loser"
        }
    }

    Loader {
        anchors.fill: parent
        active: look.game.phase === QTESceneController.Introduction
        sourceComponent: QTEPopUp { game: look.game; tone: look.tone }
    }
    QTETallyView { id: tally; tone: look.tone; onContinued: look.continued() }
}
