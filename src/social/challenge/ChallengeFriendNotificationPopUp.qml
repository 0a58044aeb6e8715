import QtQuick
import Vz

ChallengeFriendNotificationPopUpController {
    id: screen
    friendAvatar: face.picture
    friendAvatarFrame: face.frame
    description: words
    timerSlider: timer
    timeOut: 20

    PopupFrame {
        titleKey: "ChallengeRequest.Title"
        closable: false
        panelHeight: 620

        Rays { anchors.centerIn: face; width: 420; height: 420; opacity: 0.5 }
        AvatarView { id: face; x: Theme.gap; y: Theme.gap; width: 240 }
        BodyText { id: words; anchors { left: face.right; leftMargin: Theme.gapLarge; right: parent.right; top: face.top; bottom: face.bottom } size: 44 }
        ProgressTrack {
            id: timer
            anchors { left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 36 }
            height: 32
            tone: value > 0.25 ? Theme.accent : Theme.bad
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap
            enabled: screen.answerable

            SecondaryButton { objectName: "decline"; textKey: "Social.Decline"; onTapped: screen.DeclineChallenge() }
            PrimaryButton { objectName: "accept"; icon: "fight"; textKey: "Common.Accept"; onTapped: screen.AcceptChallenge() }
        }
    }
}
