import QtQuick
import Vz

PopupFrame {
    id: menu

    signal settingsWanted()

    visible: false
    titleKey: "FightGame.Menu"
    panelWidth: 900
    panelHeight: 560
    onClosed: visible = false

    BackToLobby { id: exit }

    BodyText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textDim
        textKey: "FightGame.Menu.Desc"
    }
    PrimaryButton {
        objectName: "resume"
        anchors { left: others.left; right: others.right; bottom: others.top; bottomMargin: Theme.gap }
        height: 124
        icon: "play"
        textKey: "FightGame.Resume"
        onTapped: menu.closed()
    }
    Row {
        id: others
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap
        SecondaryButton {
            objectName: "settings"
            width: 370
            icon: "settings"
            textKey: "FightGame.Settings"
            onTapped: menu.settingsWanted()
        }
        SlantButton {
            objectName: "leave"
            width: 370
            tone: "#B3202F"
            icon: "exit"
            textKey: "FightGame.Leave"
            onTapped: exit.ChangeStatusToAvailableAndGoBackToLobby()
        }
    }
}
