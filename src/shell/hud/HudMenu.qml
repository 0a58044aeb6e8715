import QtQuick
import Vz

// The round button in the top right corner, and the menu that folds out under it.
HamburgerButton {
    id: menu

    property real unfolded: 0

    signal vipChosen()

    button: toggle
    anim: folding

    component Entry: SlantButton {
        width: 400
        fontSize: 38
        onTapped: menu.OnHamburgerClick()
    }

    Animator {
        id: folding

        AnimatorState { name: "Folded" }
        AnimatorState { name: "Open"; when: "Open"; length: 0.2; Track { target: menu; property: "unfolded"; keys: [0, 0,  0.2, 1] } }
        AnimatorState {
            name: "Close"; when: "!Open"; from: ["Open"]; length: 0.12
            Track { target: menu; property: "unfolded"; keys: [0, 1,  0.12, 0] }
        }
    }
    SceneLoader { id: avatar; sceneToLoad: "AvatarScreen" }
    SceneLoader { id: settings; sceneToLoad: "Settings" }

    Button {
        objectName: "menuOutside"
        anchors.fill: parent
        visible: folding.stateName === "Open"
        silent: true
        onTapped: menu.OnHamburgerClick()

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.5 * menu.unfolded }
    }
    Panel {
        anchors { right: toggle.right; top: toggle.bottom; topMargin: Theme.gapSmall }
        width: entries.width + 2 * Theme.gap
        height: entries.height + 2 * Theme.gap
        visible: menu.unfolded > 0
        enabled: folding.stateName === "Open"
        tone: Theme.panelDark
        opacity: menu.unfolded
        scale: 0.7 + 0.3 * menu.unfolded
        transformOrigin: Item.TopRight

        Column {
            id: entries
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Entry { objectName: "avatar"; icon: "profile"; textKey: "Hud.Avatar"; onTapped: avatar.LoadScene() }
            Entry { objectName: "vip"; icon: "crown"; textKey: "Hud.Vip"; onTapped: menu.vipChosen() }
            Entry { objectName: "settings"; icon: "settings"; textKey: "Hud.Settings"; onTapped: settings.LoadScene() }
        }
    }
    IconButton {
        id: toggle
        objectName: "menu"
        anchors { right: parent.right; rightMargin: Theme.gapLarge }
        y: 26
        icon: folding.stateName === "Open" ? "close" : "menu"
    }
}
