import QtQuick
import Vz

BasicPlayerDataPresenter {
    implicitWidth: 620
    implicitHeight: 132
    avatar: face.picture
    avatarFrame: face.frame
    playerName: name
    currentLeague: league

    Slant { anchors { fill: parent; leftMargin: 60; topMargin: 20; bottomMargin: 20 } color: Theme.alpha(Theme.ink, 0.85) }
    AvatarView { id: face; width: parent.height }
    Heading { id: name; anchors { left: face.right; right: league.left; margins: 20; verticalCenter: parent.verticalCenter } capitals: false; elide: Text.ElideRight }
    Picture { id: league; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } width: 84; height: 84 }
}
