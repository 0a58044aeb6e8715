import QtQuick
import Vz

FacebookLoginButton {
    id: login
    implicitWidth: 460
    implicitHeight: button.implicitHeight
    animator: looks
    loginStatusText: button.label

    SlantButton {
        id: button
        objectName: "socialLogin"
        anchors.fill: parent
        icon: looks.stateName === "LoggedIn" ? "exit" : "link"
        tone: looks.stateName === "LoggedIn" ? Theme.panelLight : Theme.lagoon
        onTapped: login.ChangeLoginState()
    }
    Animator {
        id: looks

        AnimatorState { name: "LoggedOut"; when: "!IsLoggedIn" }
        AnimatorState { name: "LoggedIn"; when: "IsLoggedIn" }
    }
}
