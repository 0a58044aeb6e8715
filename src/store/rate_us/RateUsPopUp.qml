import QtQuick
import Vz

RateUsPopUpController {
    id: popUp

    anchors.fill: parent

    PopupFrame {
        titleKey: "RateUs.Title"
        panelWidth: 1150
        panelHeight: 480
        onClosed: popUp.CloseRating()

        BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; size: 40; textKey: "RateUs.Description" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Repeater {
                model: 5

                TapArea {
                    id: star

                    readonly property bool lit: index < popUp.litStars

                    objectName: "star" + (index + 1)
                    width: 176; height: width
                    onTapped: popUp.OnStarSelected(index + 1)
                    onLitChanged: sparks.fire()

                    Icon {
                        size: parent.width
                        name: "star"
                        tint: star.lit ? Theme.gold : Theme.line
                        scale: star.lit ? 1.1 : 0.9
                        Behavior on scale { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack } }
                    }
                    Burst { id: sparks; anchors.centerIn: parent; reach: 160; count: 8 }
                }
            }
        }
    }
}
