import QtQuick
import Vz

RoomInfoSceneController {
    id: screen

    roomUI: stats

    PopupFrame {
        panelWidth: 1220
        panelHeight: 600
        title.text: screen.roomTitle
        onClosed: screen.Close()

        Picture { width: 560; height: stats.height; fit: Picture.Cover; radius: Theme.radius; key: screen.picture }
        RoomInfoUIView { id: stats; objectName: "stats"; anchors.right: parent.right }
        BodyText {
            anchors { fill: parent; topMargin: stats.height + Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textDim
            text: screen.about
        }
    }
}
