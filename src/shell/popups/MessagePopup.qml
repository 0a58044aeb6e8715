import QtQuick
import Vz

// The look that notices and questions share.
MasterPopupSceneController {
    id: popup

    property bool isQuestion: false

    titleLabel: frame.title
    descriptionLabel: description
    okButtonLabel: ok.label
    cancelButtonLabel: cancel.label
    container: frame.panel

    AudioComponent { audioClipToPlay: "OpenPopup"; playOnEnable: true }
    PopupFrame {
        id: frame
        closable: false
        panelWidth: 1160
        panelHeight: Math.max(460, description.implicitHeight + 340)

        BodyText {
            id: description
            objectName: "message"
            y: (buttons.y - height) / 2
            width: parent.width
            size: 38
            fontSizeMode: Text.FixedSize
            maximumLineCount: 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapLarge

            SecondaryButton {
                id: cancel
                objectName: "cancel"
                visible: popup.isQuestion
                onTapped: popup.OnClose()

                GodBoxElement { godboxID: ["PopUp.Cancel"]; force: true }
            }
            PrimaryButton {
                id: ok
                objectName: "ok"
                onTapped: popup.OnAccept()

                GodBoxElement { godboxID: ["PopUp.Accept"]; force: true }
            }
        }
    }
    Pivot { pivotID: "Mid"; anchors.fill: parent }
    Pivot { pivotID: "Bot"; anchors.bottom: parent.bottom; width: parent.width; height: frame.panelHeight + 120 }
}
