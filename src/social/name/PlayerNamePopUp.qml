import QtQuick
import Vz

PlayerNamePopUp {
    id: screen
    nameField: field
    nameHandler: PlayerNameHandler { parent: screen }

    PopupFrame {
        titleKey: "PlayerName.Title"
        closable: false
        panelWidth: 1320
        panelHeight: 600

        Picture {
            id: sensei
            anchors { bottom: parent.bottom; bottomMargin: 2 - Theme.gapLarge; left: parent.left; leftMargin: -Theme.gapLarge }
            width: 480; height: 640
            key: "KestrelNarrativeHappy"
        }
        Column {
            anchors { left: sensei.right; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 36

            BodyText { width: parent.width; size: 38; textKey: "PlayerName.Desc"; horizontalAlignment: Text.AlignHCenter }
            TextBox { id: field; objectName: "nameField"; width: parent.width; characterLimit: 25; onSubmitted: screen.ValidateAndSendName() }
            PrimaryButton {
                objectName: "confirm"
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "Common.Confirm"
                onTapped: screen.ValidateAndSendName()
            }
        }
    }
}
