import QtQuick
import Vz

UIDownloadHandler {
    downloadContainer: container
    progressLabel: bar.label
    progressImg: bar.fill

    PopupFrame {
        id: container
        objectName: "download"
        visible: false
        titleKey: "Download.Progress"
        closable: false
        panelHeight: 300

        ProgressTrack { id: bar; anchors.centerIn: parent; width: parent.width; height: 64 }
    }
}
