import QtQuick
import Vz

CardCollectionItem {
    id: cell
    objectName: "card." + cardKey
    presenter: face
    implicitWidth: 220
    implicitHeight: 350
    Accessible.role: Accessible.Button
    Accessible.name: face.cardName

    GodBoxElement { godboxID: cell.cardKey ? [cell.cardKey] : []; force: true }
    CardUIPresenterView {
        id: face
        width: parent.width
        scale: cell.down ? 0.96 : 1
        offersLevelUp: false
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    Button {
        objectName: "upgrade"
        y: face.height - 44
        width: parent.width
        height: Theme.touch
        visible: face.progress === CardUIPresenter.LevelUp
        onTapped: cell.GoToLevelUp()
        Accessible.role: Accessible.Button
        Accessible.name: Texts.get("CardLevelUp.Confirm")

        GodBoxElement { godboxID: cell.cardKey ? [cell.cardKey + ".upgrade"] : []; force: true }
    }
    ShownPart {
        width: face.width
        height: face.width * 1.4
        visible: cell.locked

        Rectangle {
            radius: 16
            color: Theme.alpha(Theme.ink, 0.72)

            // Over the picture, so that the card's name still shows below.
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 120 / 336 - height / 2
                spacing: Theme.gapSmall

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 72 }
                Chip { color: cell.unlockBeltColor; text: Texts.get("Common.Level", [cell.unlockLevel]) }
            }
        }
    }
    ShownPart {
        anchors { horizontalCenter: face.horizontalCenter; verticalCenter: face.top; verticalCenterOffset: 4 }
        width: 92
        visible: cell.isNew

        NewTag {}
    }
}
