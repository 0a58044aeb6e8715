import QtQuick
import Vz

FriendRequestPopUpController {
    id: screen
    avatar: face.picture
    avatarFrame: face.frame
    titleLabel: popup.title
    descLabel: words

    PopupFrame {
        id: popup
        tone: Theme.lagoon
        panelHeight: 560
        onClosed: screen.CloseFriendRequestPopUpScene()

        AvatarView { id: face; x: Theme.gap; y: Theme.gap; width: 240 }
        BodyText { id: words; anchors { left: face.right; leftMargin: Theme.gapLarge; right: parent.right; top: face.top; bottom: face.bottom } size: 44 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { objectName: "decline"; textKey: "Social.Decline"; onTapped: screen.OnClose() }
            PrimaryButton { objectName: "accept"; textKey: "Common.Accept"; onTapped: screen.OnAccept() }
        }
    }
}
