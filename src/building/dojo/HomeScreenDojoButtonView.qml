import QtQuick
import Vz

// A tile of any size: `HomeScreenDojoButtonView { mainAccessScene: HomeScreenDojoButton.Fight }`.
HomeScreenDojoButton {
    id: tile

    readonly property var looks: ({
        [HomeScreenDojoButton.VantorZel]: { name: "vantorZel", mark: "Home.Dojo.VantorZel", title: "Dojo.VantorZel", tone: Theme.ember, scene: "Dojo.VantorZel.Thumbnail", emblem: "VantorZel_icon_medium", props: [] },
        [HomeScreenDojoButton.SorelDo]: { name: "sorelDo", mark: "Home.Dojo.SorelDo", title: "Dojo.SorelDo", tone: Theme.lagoon, scene: "Dojo.SorelDo.Thumbnail", emblem: "SorelDo_icon_medium", props: [] },
        [HomeScreenDojoButton.Fight]: { name: "fight", mark: "Home.Fight", title: "HomeButton.Fight", tone: Theme.accent, scene: "Backdrop.Arena", emblem: "Icon.fight", props: ["staff_image_large_Tobiah", "staff_image_large_Ilse"] },
        [HomeScreenDojoButton.Deck]: { name: "deck", mark: "Home.Deck", title: "HomeButton.Deck", tone: "#3F6FC4", scene: "Backdrop.Study", emblem: "Icon.deck", props: ["Pack.Sorel", "Pack.Gold", "Pack.Vantor"] },
        [HomeScreenDojoButton.Store]: { name: "store", mark: "Home.Store", title: "HomeButton.Store", tone: "#8A4FC8", scene: "Backdrop.Market", emblem: "Icon.store", props: ["Goods.Chest"] }
    })
    readonly property var look: looks[mainAccessScene]
    readonly property bool isFight: mainAccessScene === HomeScreenDojoButton.Fight
    readonly property real bannerHeight: isFight ? 140 : 92
    readonly property alias animator: motion
    // Swings from 0 to 1 and back while the tile idles.
    property real sway: 0

    implicitWidth: 560
    implicitHeight: 380
    buttonAnimator: motion

    Animator {
        id: motion

        AnimatorState { name: "Still" }
        AnimatorState {
            name: "MainAccessVantorImageTap"; trigger: "Tap"; length: 0.16
            Track { target: flash; property: "opacity"; keys: [0, 0.6, 0.16, 0] }
        }
        AnimatorState {
            name: "MainAccessFightImageIdle"; length: 2.4; loop: true
            Track { target: tile; property: "sway"; keys: [0, 0, 1.2, 1, 2.4, 0]; easing: Easing.InOutSine }
        }
        AnimatorState {
            name: "MainAccessItemStoreImageIdle"; length: 3; loop: true
            Track { target: tile; property: "sway"; keys: [0, 0, 1.5, 1, 3, 0]; easing: Easing.InOutSine }
        }
    }

    TapArea {
        objectName: tile.look.name
        anchors.fill: parent
        interactable: !tile.locked
        onTapped: tile.OnTap()

        Rectangle { anchors.fill: parent; radius: 24; color: banner.color }
        Picture {
            id: scene
            anchors { fill: parent; margins: 6; bottomMargin: tile.bannerHeight }
            fit: Picture.Cover
            radius: 19
            key: tile.look.scene
            greyed: tile.locked
            tint: tile.locked ? "#555566" : "white"
        }
        Item {
            anchors.fill: scene
            clip: true

            Repeater {
                model: tile.look.props

                Picture {
                    readonly property real offset: index - (tile.look.props.length - 1) / 2

                    height: tile.isFight ? Math.min(scene.height * 1.05, scene.width * 1.05) : scene.height * 0.86
                    width: height
                    x: (scene.width - width) / 2 + offset * (tile.isFight ? scene.width * 0.44 : height * 0.5)
                    y: (tile.isFight ? scene.height - height + 14 : (scene.height - height) / 2) + (index % 2 ? 10 : -10) * (tile.sway - 0.5)
                    z: -Math.abs(offset)
                    rotation: tile.isFight ? 0 : offset * 14
                    mirror: tile.isFight && index === 1
                    key: modelData
                }
            }
        }
        Item {
            id: banner

            readonly property color color: tile.locked ? Theme.panelLight : tile.look.tone

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 22; rightMargin: 22 }
            height: tile.bannerHeight

            Row {
                anchors.centerIn: parent
                spacing: 16

                Picture {
                    id: emblem
                    anchors.verticalCenter: parent.verticalCenter
                    width: banner.height * 0.66; height: width
                    key: tile.look.emblem
                    tint: key.startsWith("Icon.") ? title.color : "white"
                }
                Heading {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, banner.width - emblem.width - 16)
                    size: banner.height * 0.6
                    color: Theme.textOn(banner.color)
                    textKey: tile.look.title
                }
            }
        }
        ProgressTrack {
            objectName: "chapter"
            anchors { left: scene.left; right: scene.right; bottom: scene.bottom; margins: 16 }
            visible: tile.missionsTotal > 0 && !tile.locked
            tone: Theme.good
            fill.fillAmount: tile.missionsDone / Math.max(tile.missionsTotal, 1)
            label.text: Texts.get("HomeButton.Chapter", [tile.missionsDone, tile.missionsTotal])
        }
        Column {
            anchors.centerIn: scene
            visible: tile.locked
            spacing: Theme.gapSmall

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 80 }
            BodyText { width: scene.width - 48; horizontalAlignment: Text.AlignHCenter; size: 30; textKey: "HomeButton.Locked" }
        }
        Rectangle { id: flash; anchors.fill: parent; radius: 24; opacity: 0 }
        GodBoxElement { godboxID: [tile.look.mark] }
    }
}
