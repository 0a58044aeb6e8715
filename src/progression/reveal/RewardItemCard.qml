import QtQuick
import Vz

RewardRevealItemCard {
    id: reward
    cardUIPresenter: face
    newIndicator: mark
    implicitWidth: 310
    implicitHeight: 530

    RewardEntrance {
        order: reward.order
        tone: face.classColor

        CardUIPresenterView { id: face; width: parent.width }
        Chip {
            id: mark
            anchors { horizontalCenter: face.horizontalCenter; verticalCenter: face.top; verticalCenterOffset: -12 }
            color: Theme.good
            textKey: "Common.New"
        }
        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            size: Theme.fontTitle
            capitals: false
            outlined: true
            color: reward.isBonus ? Theme.good : Theme.text
            text: reward.amountText
        }
    }
}
