import QtQuick
import Vz

// Introduces a mini-game and its three kinds of step.
PopupFrame {
    id: popUp

    required property QTESceneController game

    titleKey: game.locKey + ".Title"
    closable: false
    panelWidth: 1320
    panelHeight: 760

    BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; textKey: popUp.game.locKey + ".Desc" }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        spacing: Theme.gap

        Repeater {
            model: [
                { kind: "Tap", icon: "fight", tone: Theme.ember },
                { kind: "Path", icon: "right", tone: Theme.gold },
                { kind: "Drag", icon: "bolt", tone: Theme.energy },
            ]

            Panel {
                width: 390; height: 350
                tone: Theme.panelDark

                StepMark { at: Qt.point(parent.width / 2, 120); icon: modelData.icon; tone: modelData.tone }
                BodyText {
                    anchors { fill: parent; margins: Theme.gap; topMargin: 220 }
                    horizontalAlignment: Text.AlignHCenter
                    textKey: "QTE.Help." + modelData.kind
                }
            }
        }
    }

    Row {
        anchors { left: parent.left; verticalCenter: start.verticalCenter }
        spacing: Theme.gap

        Heading { color: Theme.textDim; textKey: "QTE.Steps" }
        Heading { rightPadding: Theme.gapLarge; text: popUp.game.steps }
        Heading { color: Theme.textDim; textKey: "QTE.Tries" }
        Heading { text: popUp.game.tries }
    }
    PrimaryButton {
        id: start
        objectName: "startMiniGame"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 390
        textKey: "QTE.Start"
        onTapped: Qt.callLater(popUp.game.StartCountDown)  // qmllint disable type

        GodBoxElement { godboxID: ["QTE.Start"] }
    }
}
