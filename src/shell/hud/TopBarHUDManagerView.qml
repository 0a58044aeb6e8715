import QtQuick
import Vz

// The player on the left, which opens their profile, and the balances on the right.
TopBarHUDManager {
    id: view

    // Left free at the right end.
    property real rightInset: Theme.gapLarge

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Theme.headerHeight
    playerAvatar: avatar
    dojoFrame: frame
    playerName: name
    energyValue: balances.energy.label
    energySlider: balances.energy.fill
    softCurrencyLabel: balances.coins.label
    hardCurrencyLabel: balances.gems.label

    Rectangle {
        width: parent.width
        height: parent.height + Theme.gapLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0.75) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    TapArea {
        objectName: "profile"
        x: Theme.gapLarge - 8; y: 14
        width: 520; height: 120
        onTapped: profile.LoadScene()

        SceneLoader { id: profile; sceneToLoad: "PlayerProfile" }
        Slant {
            anchors { fill: parent; leftMargin: 80; topMargin: 24; bottomMargin: 24 }
            color: Theme.ink
            bottomColor: color
            borderColor: Theme.line
            borderWidth: 2

            Heading { id: name; anchors { fill: parent; leftMargin: 60; rightMargin: 32 } size: 42; capitals: false; elide: Text.ElideRight }
        }
        Item {
            width: parent.height; height: width

            Panel { anchors.fill: avatar; tone: Theme.panelLight }
            Picture { id: avatar; anchors { fill: parent; margins: 10 } fit: Picture.Cover; radius: 14 }
            Picture { id: frame; anchors.fill: parent }
            PlayerProfileNotificationHudHandler {
                anchors { fill: parent; topMargin: 6 }
                notificationContainer: bubble

                NotificationBubble { id: bubble; objectName: "profileBadge" }
            }
        }
    }
    BalanceRow { id: balances; bar: view; anchors { right: parent.right; rightMargin: view.rightInset } y: 26 }
}
