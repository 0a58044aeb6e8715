import QtQuick
import Vz

TaskRequirementsPopUpSceneController {
    id: popup
    requirementText: text

    PopupFrame {
        titleKey: "Common.Attention"
        panelHeight: 440
        onClosed: popup.Close()

        BodyText { id: text; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
    }
}
