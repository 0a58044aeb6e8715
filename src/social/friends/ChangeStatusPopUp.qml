import QtQuick
import Vz

ChangeStatusPopUpController {
    id: screen

    PopupFrame {
        titleKey: "Social.Status.Title"
        panelWidth: 1000
        panelHeight: 440
        onClosed: screen.CloseChangeStatusPopUpScene()

        BodyText {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
            textKey: "Social.Status.Desc"
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SlantButton { objectName: "available"; width: 400; tone: Theme.good; icon: "check"; textKey: "Social.Status.Online"; onTapped: screen.OnAvailableButtonClicked() }
            SlantButton { objectName: "busy"; width: 400; tone: Theme.alert; icon: "minus"; textKey: "Social.Status.DND"; onTapped: screen.OnBusyButtonClicked() }
        }
    }
}
