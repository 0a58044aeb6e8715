import QtQuick
import Vz

AvatarScreenController {
    id: screen
    content: choices
    connectToFbBtn: login
    avatarElementTemplate: Component { UIAvatarElementView {} }

    PopupFrame {
        titleKey: "Avatar.Title"
        panelWidth: 1400
        panelHeight: Math.min(920, choices.height + 300)
        onClosed: screen.Close()

        ScrollList {
            anchors { fill: parent; bottomMargin: 128 }
            contentHeight: choices.height

            Grid { id: choices; anchors.horizontalCenter: parent.horizontalCenter; columns: 5; spacing: Theme.gap; padding: Theme.gapSmall }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            FacebookLoginButtonView { id: login }
            PrimaryButton { objectName: "confirm"; textKey: "Common.Ok"; onTapped: screen.Close() }
        }
    }
}
