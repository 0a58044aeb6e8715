import QtQuick
import Vz

StarterPackStudentSelector {
    id: selector

    // Their ids: Vantor Zel's, then Sorel Do's.
    property alias students: choices.model

    PopupFrame {
        titleKey: "StarterPack.Choose"
        closable: false
        panelWidth: 1200
        panelHeight: 880

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Repeater {
                id: choices

                TapArea {
                    objectName: "choose." + modelData
                    width: 460; height: 600
                    onTapped: selector.selectedStaffID = modelData

                    Panel {
                        anchors.fill: parent
                        tone: Qt.darker(DojoTone.of(index + 1), 1.6)
                        highlighted: selector.selectedStaffID === modelData

                        StudentPortrait { anchors { fill: parent; margins: 5 } key: "staff_image_large_" + modelData; ownStudent: modelData; align: Qt.point(0.5, 1) }
                        Icon { x: Theme.gap; y: Theme.gap; size: 80; visible: parent.highlighted; name: "check"; tint: Theme.gold }
                        Chip {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                            height: 72
                            color: Theme.ink
                            label.size: Theme.fontLarge
                            textKey: modelData
                        }
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "grantStudent"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            interactable: selector.selectedStaffID !== ""
            textKey: "StarterPack.Confirm"
            onTapped: selector.GrantStaff()
        }
    }
}
