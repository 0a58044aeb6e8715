import QtQuick
import Vz

PermissionDialog {
    id: dialog

    PopupFrame {
        titleKey: dialog.isSettingsPage ? "Permission.Settings" : "Permission.Title"
        closable: false
        panelWidth: 1240
        panelHeight: 560

        BodyText {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
            textKey: "Permission.Desc"
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton {
                objectName: "permissionNever"
                visible: !dialog.isSettingsPage
                textKey: "Permission.Never"
                onTapped: dialog.NeverAsk()
            }
            SecondaryButton { objectName: "permissionDeny"; textKey: "Permission.Deny"; onTapped: dialog.Deny() }
            PrimaryButton { objectName: "permissionAllow"; textKey: "Permission.Allow"; onTapped: dialog.Allow() }
        }
    }
}
