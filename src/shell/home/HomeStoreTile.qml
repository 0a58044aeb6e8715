import QtQuick
import Vz

HomeButton {
    id: store
    name: "home.store"
    highlightID: "Home.Store"
    mainAccessScene: HomeScreenDojoButton.Store
    idleState: "MainAccessItemStoreImageIdle"

    HomeTile {
        place: "Market"
        tone: Theme.gem

        Rays { anchors.centerIn: chest; width: 520 }
        Picture { x: chest.x - 70; y: chest.y; width: 136; height: 190; key: "Pack.Gold"; rotation: -14 }
        Picture {
            id: chest
            x: parent.width * 0.64 - width / 2
            y: (parent.height - height) / 2 - 10 - 10 * store.sway
            width: 240; height: 240
            key: "Goods.Chest"
        }
    }
    Heading { x: 28; anchors { bottom: parent.bottom; bottomMargin: 18 } textKey: "Hud.Store"; size: 58; outlined: true }
    StoreBadge {}
}
