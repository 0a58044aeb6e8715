import QtQuick
import Vz

QTETally {
    id: tally

    property alias tone: frame.tone
    property alias bonusKey: bonus.textKey

    signal continued()

    anchors.fill: parent
    visible: false

    PopupFrame {
        id: frame
        title.text: tally.qteName
        closable: false
        panelWidth: 1320
        panelHeight: 860

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
            color: tally.win ? Theme.gold : Theme.textDim
            textKey: tally.win ? "Title.Winner" : "Title.Loser"
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
            spacing: Theme.gap

            Icon { name: "check"; tint: Theme.good }
            Heading { objectName: "rightSteps"; text: tally.rightSteps }
            Heading { rightPadding: Theme.gapLarge; color: Theme.textDim; textKey: "QTE.Right" }
            Icon { name: "close"; tint: Theme.bad }
            Heading { objectName: "wrongSteps"; text: tally.wrongSteps }
            Heading { color: Theme.textDim; textKey: "QTE.Wrong" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
            spacing: Theme.gap

            Repeater {
                model: tally.students

                Panel {
                    width: 280; height: 360
                    tone: Theme.panelDark

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 220; height: 220; key: modelData.portrait }
                    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 234; size: 38; text: modelData.name }
                    Amount {
                        readonly property bool trained: modelData.experience !== undefined

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 286
                        iconKey: trained ? "Goods.Xp" : "Pack.Basic"
                        color: Theme.gold
                        text: "+" + (trained ? modelData.experience : 1)
                    }
                }
            }
        }

        Chip {
            id: bonus
            objectName: "bonus"
            anchors { left: parent.left; verticalCenter: next.verticalCenter }
            height: 72
            visible: tally.multiplied
            color: Theme.good
            icon: "star"
            label.size: 40

            NumberAnimation on scale { running: bonus.visible; from: 0; to: 1; duration: 700; easing.type: Easing.OutElastic }
        }
        PrimaryButton {
            id: next
            objectName: "tallyContinue"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 390
            textKey: "Common.Continue"
            onTapped: tally.continued()

            GodBoxElement { godboxID: ["QTE.Continue"] }
        }
    }
}
