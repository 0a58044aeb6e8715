import QtQuick
import Vz

RoomController {
    id: room

    ui: view
    kind: nothing

    RoomSpecificControl { id: nothing }
    RoomUIHandlerView {
        id: view
        room: room

        TapArea {
            objectName: "build"
            anchors { fill: parent; margins: 24 }
            visible: view.createRoomArea
            onTapped: room.OpenStore()

            Column {
                anchors.centerIn: parent
                scale: view.controlScale
                spacing: 6

                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120; height: 120; radius: 60
                    tone: Theme.accent
                    border.width: 5

                    Icon { anchors.centerIn: parent; name: "hammer"; size: 70; tint: Theme.ink }
                }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; textKey: "Room.Build"; size: 44; outlined: true }
            }
            GodBoxElement { godboxID: view.roomID ? ["CreateRoom." + view.roomID] : [] }
        }
        JobTimer {
            anchors.centerIn: parent
            visible: view.timerArea
            scale: view.controlScale
            fill: view.timerFill
            text: view.timerText
            onRushed: room.Rush()

            GodBoxElement { godboxID: view.roomID ? ["RushRoom." + view.roomID] : [] }
        }
    }
}
