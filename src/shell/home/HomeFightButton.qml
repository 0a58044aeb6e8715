import QtQuick
import Vz

HomeButton {
    id: fight
    name: "home.fight"
    highlightID: "Home.Fight"
    mainAccessScene: HomeScreenDojoButton.Fight
    idleState: "MainAccessFightImageIdle"
    width: 540; height: 176

    Picture {
        anchors.centerIn: parent
        width: parent.width * 1.6; height: parent.height * 2.4
        key: "Fx.Glow"
        fit: Picture.Stretch
        tint: Theme.gold
        opacity: 0.35 + 0.4 * fight.sway
    }
    Slant { anchors { fill: parent; topMargin: 14 } radius: 20; color: Qt.darker(Theme.accent, 2) }
    Slant {
        anchors { fill: parent; bottomMargin: 14 }
        radius: 20
        color: Qt.lighter(Theme.accent, 1.15)
        bottomColor: "#F59B23"
        borderColor: Qt.lighter(Theme.accent, 1.45)
        borderWidth: 4

        Row {
            anchors.centerIn: parent
            spacing: 20
            scale: 1 + 0.04 * fight.sway

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "fight"; size: 96; tint: Theme.ink }
            Heading { textKey: "Home.Fight"; size: 104; color: Theme.ink }
        }
    }
    TournamentBadge {}
}
