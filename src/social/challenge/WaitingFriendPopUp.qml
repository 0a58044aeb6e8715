import QtQuick
import Vz

WaitingFriendPopUpController {
    id: screen
    waitingContent: waiting
    rejectedContent: rejected
    waitingDescriptionLabel: waitingWords
    rejectedDescriptionLabel: reason
    friendAvatar: face.picture
    friendAvatarFrame: face.frame
    cancelBtn: cancel

    PopupFrame {
        titleKey: waiting.visible ? "ChallengeRequest.Sent" : "ChallengeRequest.NoFight"
        closable: false
        panelWidth: 1180
        panelHeight: 560

        AvatarView { id: face; x: Theme.gap; y: Theme.gap; width: 240; picture.greyed: rejected.visible }
        Item {
            id: waiting
            anchors.fill: parent

            BodyText { id: waitingWords; x: 312; y: face.y; width: parent.width - x - 130; height: face.height; size: 42 }
            Spinner { x: parent.width - width; y: face.y + (face.height - height) / 2 }
            SecondaryButton {
                id: cancel
                objectName: "cancel"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                textKey: "Common.Cancel"
                onTapped: screen.OnCancelButtonClicked()
            }
        }
        Item {
            id: rejected
            anchors.fill: parent

            BodyText { id: reason; x: 312; y: face.y; width: parent.width - x; height: face.height; size: 42 }
            PrimaryButton {
                objectName: "confirm"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                textKey: "Common.Ok"
                onTapped: screen.OnRejectedConfirmationButtonClicked()
            }
        }
    }
}
