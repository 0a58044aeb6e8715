import QtQuick
import Vz

StarterPackSceneController {
    id: screen

    anchors.fill: parent
    timeLeftLbl: timer

    PopupFrame {
        visible: !screen.choosingStudent
        titleKey: "StarterPack.Title"
        panelWidth: 1620
        panelHeight: 860
        onClosed: screen.Close()

        Item {
            id: pair
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; bottomMargin: -46 }
            width: 840
            clip: true

            Rays { anchors.centerIn: parent; width: 800 }
            Repeater {
                model: screen.students

                StudentPortrait {
                    x: index * 320 - 20
                    width: 560; height: pair.height
                    key: "staff_image_large_" + modelData
                    ownStudent: modelData
                    mirror: index > 0
                    align: Qt.point(0.5, 1)
                }
            }
        }
        Column {
            anchors { left: pair.right; right: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 30

            BodyText { width: parent.width; size: 42; horizontalAlignment: Text.AlignHCenter; textKey: "StarterPack.Pitch" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapLarge

                Repeater {
                    model: screen.currencies

                    Amount { size: 72; iconKey: "Currency." + modelData.code; text: Texts.number(modelData.amount) }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall

                Heading { size: 36; color: Theme.textDim; textKey: "StarterPack.EndsIn" }
                TimerLabel {
                    id: timer
                    width: timeLeft.width; height: timeLeft.height

                    Heading { id: timeLeft; size: 36; capitals: false; color: Theme.gold }
                }
            }
            PreviousPrice { anchors.horizontalCenter: parent.horizontalCenter; text: screen.previousPrice }
            PrimaryButton {
                objectName: "buyStarterPack"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520; height: 132
                visible: screen.onSale
                fontSize: 60
                text: screen.price
                onTapped: screen.BuyPack()
            }
            SecondaryButton {
                objectName: "notShowAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                fontSize: 30
                textKey: "StarterPack.NotAgain"
                onTapped: screen.NotShowAgain()
            }
        }
    }

    StarterPackStudentSelectorView { anchors.fill: parent; visible: screen.choosingStudent; students: screen.students }
}
