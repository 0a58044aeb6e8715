import QtQuick
import Vz

InviteFriendPopUpController {
    id: screen
    inputField: field
    errorMessageLabel: error

    PopupFrame {
        titleKey: "Social.Invite"
        tone: Theme.lagoon
        panelHeight: 540
        onClosed: screen.CloseInviteFriendPopUpScene()

        BodyText { width: parent.width; y: 10; textKey: "Social.Invite.Desc"; horizontalAlignment: Text.AlignHCenter }
        TextBox {
            id: field
            objectName: "friendField"
            y: 90
            width: parent.width - clear.width - Theme.gap
            placeholderKey: "Social.Invite.Caption"
            characterLimit: 25
            onTextChanged: screen.OnValueChanged()
            onSubmitted: screen.SendFriendRequest()
        }
        IconButton {
            id: clear
            objectName: "clear"
            anchors { right: parent.right; verticalCenter: field.verticalCenter }
            icon: "trash"
            interactable: field.text !== ""
            onTapped: screen.ClearInputField()
        }
        BodyText {
            id: error
            objectName: "inviteError"
            anchors { left: parent.left; right: parent.right; top: field.bottom; bottom: send.top }
            visible: false
            color: Qt.lighter(Theme.bad, 1.15)
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            id: send
            objectName: "send"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            icon: "mail"
            textKey: "Social.Invite.Send"
            onTapped: screen.SendFriendRequest()
        }
    }
}
