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
        NewTag {
            id: mark
            anchors { horizontalCenter: face.horizontalCenter; verticalCenter: face.top; verticalCenterOffset: -12 }
        }
        Chip {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: 80
            visible: text !== ""
            color: reward.isBonus ? Theme.good : Theme.ink
            borderColor: face.classColor
            borderWidth: 3
            label { size: 60; capitals: false }
            text: reward.amountText
        }
    }
}
