import QtQuick
import Vz

TallyCardItem {
    id: item

    width: 200; height: 330
    face: face
    onRevealedChanged: burst.fire()

    Burst { id: burst; anchors.centerIn: parent; reach: 240; tone: face.classColor }
    CardUIPresenterView {
        id: face
        y: 16
        width: parent.width
        offersLevelUp: false
        scale: item.revealed ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 380; easing.type: Easing.OutBack } }

        Chip {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 84; height: 48
            color: Theme.gold
            borderColor: Theme.ink
            borderWidth: 3
            text: (item.quantity < 0 ? "" : "+") + item.quantity
        }
        NewTag {
            objectName: "new"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 24 }
            visible: item.isNew
        }
    }
}
