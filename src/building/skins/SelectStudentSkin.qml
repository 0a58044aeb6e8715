import QtQuick
import Vz

StudentSkinsSceneController {
    id: screen

    skinsInfo: skins

    PopupFrame {
        panelWidth: 1260
        panelHeight: 740
        title.text: skins.studentName
        onClosed: screen.Close()

        StudentSkinsInfoView { id: skins; anchors.fill: parent }
    }
}
