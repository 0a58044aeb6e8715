import QtQuick
import Vz

GDPRPopupHandler {
    id: notice

    anchors.fill: parent

    PopupFrame {
        visible: notice.showing
        titleKey: "Privacy.Title"
        closable: false
        scrim: "transparent"
        panelWidth: 1200
        panelHeight: 660

        BodyText { objectName: "privacyText"; width: parent.width; height: 220; horizontalAlignment: Text.AlignHCenter; textKey: "Privacy.Description" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: Theme.gapLarge }
            spacing: Theme.gap

            SecondaryButton { objectName: "privacyPolicy"; icon: "link"; fontSize: 34; textKey: "Privacy.Policy"; onTapped: notice.ShowPrivacy() }
            SecondaryButton { objectName: "termsOfService"; icon: "link"; fontSize: 34; textKey: "Privacy.Terms"; onTapped: notice.ShowTOS() }
        }
        PrimaryButton {
            id: next
            objectName: "acceptPrivacy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            textKey: "Privacy.Continue"
            onTapped: notice.OnContinue()
        }
    }
}
