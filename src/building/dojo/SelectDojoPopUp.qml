import QtQuick
import Vz

DojoSelectionController {
    vantorZelDojo: vantor
    sorelDojo: sorel

    ScreenFrame {
        place: "Harbour"
        titleKey: "SelectDojo.Title"
        title.width: title.implicitWidth
        backButton.visible: false

        Row {
            anchors.centerIn: parent
            spacing: 72

            // Each dojo opens once the other's first chapter has been played.
            SelectDojoItemView { id: vantor; dojo: "VantorZel"; unlockDojo: "SorelDo"; unlockChapter: 0 }
            SelectDojoItemView { id: sorel; dojo: "SorelDo"; unlockDojo: "VantorZel"; unlockChapter: 0 }
        }
    }
}
