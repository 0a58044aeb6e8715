import QtQuick
import Vz

BotomPopupSceneController {
    id: popup
    titleLabel: title
    currencyCostLabel: cost.label
    currencyIcon: cost.icon
    timeLabel: time.label
    timeArea: timeFigure
    container: sheet

    component Figure: Column {
        property alias textKey: caption.textKey

        Heading { id: caption; size: Theme.fontSmall; color: Theme.textDim }
    }

    AudioComponent { audioClipToPlay: "OpenPopup"; playOnEnable: true }
    Blocker {
        anchors.fill: parent

        // Lighter than a full pop-up's, because the player is asked about something that they can see behind it.
        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ink, 0.55) }
    }
    Pivot { pivotID: "Mid"; anchors.fill: parent }
    Pivot {
        pivotID: "Bot"
        anchors.bottom: parent.bottom
        width: parent.width
        height: sheet.height + 2 * Theme.gapLarge

        Sheet {
            id: sheet
            anchors.centerIn: parent
            width: 1400; height: 310
            transform: Translate {
                NumberAnimation on y { from: 200; to: 0; duration: Theme.ease; easing.type: Easing.OutCubic }
            }

            Picture {
                id: picture
                objectName: "picture"
                x: Theme.gapLarge; y: 32
                width: visible ? 370 : 0; height: parent.height - 2 * y
                visible: popup.picture !== ""
                fit: Picture.Cover
                radius: Theme.radius
                key: popup.picture
            }
            BodyText {
                id: title
                objectName: "message"
                x: picture.visible ? picture.x + picture.width + Theme.gapLarge : Theme.gapLarge; y: Theme.gap
                width: parent.width - x - Theme.gapLarge; height: 110
                size: 44
                font.weight: Font.Bold
            }
            Rectangle { x: title.x; y: 140; width: title.width; height: 2; color: Theme.line }
            Row {
                anchors { left: title.left; verticalCenter: buttons.verticalCenter }
                spacing: 72

                Figure {
                    textKey: "BottomPopUp.Cost"
                    Amount { id: cost; objectName: "cost"; size: 56; color: popup.hasEnoughCurrency ? Theme.text : Theme.bad }
                }
                Figure {
                    id: timeFigure
                    textKey: "BottomPopUp.Time"
                    Amount { id: time; objectName: "time"; size: 56; iconKey: "Icon.clock" }
                }
            }
            Row {
                id: buttons
                anchors { right: title.right; bottom: parent.bottom; bottomMargin: 32 }
                spacing: Theme.gap

                SecondaryButton { objectName: "cancel"; textKey: "Common.Cancel"; onTapped: popup.Cancel() }
                PrimaryButton {
                    objectName: "accept"
                    textKey: "Common.Confirm"
                    icon: "check"
                    onTapped: popup.Accept()

                    GodBoxElement { godboxID: ["BottomPopUp.Accept"]; force: true }
                }
            }
        }
    }
}
