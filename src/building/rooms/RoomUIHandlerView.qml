import QtQuick
import QtQuick3D
import Vz

// What every room has: its set, the tap that selects it, and the frame that shows it selected.
RoomUIHandler {
    id: ui

    required property RoomController room
    readonly property alias node: node
    readonly property real controlScale: room.world.controlScale  // qmllint disable type
    // Close up, the controls along the bottom of a room higher up would lie under the top bar.
    readonly property bool bottomUnderTopBar: room.world.canvasScale > 1  // qmllint disable type
                                              && y + height < room.world.canvasY(Theme.headerHeight + 48)

    objectName: "room." + roomID
    x: room.worldPosition.x * room.world.metre - width / 2  // qmllint disable type
    y: -room.worldPosition.y * room.world.metre - height  // qmllint disable type
    width: 470
    height: 320
    modelHolder: holder

    WorldNode {
        id: node
        owner: ui.room
        visible: ui.room.world.inSight(ui.room.worldPosition.plus(Qt.vector3d(0, 1.6, 0)), 4.5)  // qmllint disable type

        Node { id: holder }
    }

    Button {
        objectName: "select"
        anchors.fill: parent
        silent: true
        onTapped: ui.room.SelectRoom()

        GodBoxElement { force: true; godboxID: ui.roomID ? ["SelectRoom." + ui.roomID] : [] }
    }
    Rectangle {
        anchors { fill: parent; margins: -4 }
        visible: ui.highlight
        color: "transparent"
        radius: 8
        border { color: Theme.accent; width: 5 }
    }
    Burst { id: confetti; anchors.centerIn: parent; z: 1; reach: 300 }
    Connections { target: ui.room; function onRenewed() { confetti.fire() } }
}
