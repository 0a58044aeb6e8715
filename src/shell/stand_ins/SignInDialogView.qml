import QtQuick
import Vz

SignInDialog {
    id: dialog

    PopupFrame {
        titleKey: dialog.service + ".Title"
        tone: Theme.lagoon
        closable: false
        panelWidth: 1240
        panelHeight: 600

        Icon {
            id: emblem
            x: Theme.gap; y: 40
            name: dialog.service === "GamesService" ? "trophy" : "friends"
            size: 190
            tint: Theme.gold
        }
        Column {
            anchors { left: emblem.right; leftMargin: Theme.gapLarge; right: parent.right; verticalCenter: emblem.verticalCenter }
            spacing: Theme.gap

            BodyText { width: parent.width; size: 42; textKey: dialog.service + ".Desc" }
            BodyText { width: parent.width; size: Theme.fontSmall; color: Theme.textDim; textKey: "SignIn.StandIn" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { objectName: "signInFail"; visible: dialog.canFail; textKey: "SignIn.Fail"; onTapped: dialog.Fail() }
            SecondaryButton { objectName: "signInCancel"; textKey: "SignIn.Cancel"; onTapped: dialog.Cancel() }
            PrimaryButton { objectName: "signInAccept"; textKey: dialog.service + ".Accept"; onTapped: dialog.Accept() }
        }
    }
}
