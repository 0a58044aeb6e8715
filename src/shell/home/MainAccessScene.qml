import QtQuick
import Vz

HomeScreenSceneController {
    id: home

    // From 0 to 1 as the entrance plays.
    readonly property real arrival: 1 - Math.pow(1 - entrance.progress, 3)
    readonly property real columnWidth: 480 + (width - 1920) * 0.2
    readonly property real columnTop: Theme.headerHeight + 36

    // Not drawn while a screen hides it; kept whole, so that it shows again as it was.
    opacity: cover.covered ? 0 : 1

    vantorBtn: vantor
    sorelBtn: sorel
    mainAccesEnter: entrance
    fightAnimator: fight.buttonAnimator
    storeAnimator: store.buttonAnimator
    dailyRankingRewardChecker: checker

    VZDailyRankingRewardChecker { id: checker }
    CoverWatch { id: cover }
    Animator { id: entrance; AnimatorState { name: "SelectStudentIn"; length: 0.5 } }

    Backdrop { place: home.atSorelDo ? "Lake" : "Harbour"; dim: 0.12 }
    Motes { tone: home.atSorelDo ? Theme.ivory : Theme.gold }

    Item {
        anchors.fill: parent
        opacity: home.arrival

        HomeHeroes {
            anchors { bottom: parent.bottom; bottomMargin: -200 * (1 - home.arrival) }
            width: parent.width
            height: 960 + (home.height - 1080) * 0.4
            atSorelDo: home.atSorelDo
            breath: fight.sway
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 340
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0) }
                GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0.9) }
            }
        }

        // The current dojo has the larger tile, on top.
        Item {
            id: dojos

            readonly property real split: Math.round(height * 0.6)

            x: Theme.gapLarge - 500 * (1 - home.arrival); y: home.columnTop
            width: home.columnWidth; height: home.height - y - Theme.gapLarge

            HomeDojoTile {
                id: vantor
                mainAccessScene: HomeScreenDojoButton.VantorZel
                y: home.atSorelDo ? dojos.split + 32 : 0
                width: parent.width
                height: home.atSorelDo ? dojos.height - y : dojos.split
            }
            HomeDojoTile {
                id: sorel
                mainAccessScene: HomeScreenDojoButton.SorelDo
                y: home.atSorelDo ? 0 : dojos.split + 32
                width: parent.width
                height: home.atSorelDo ? dojos.split : dojos.height - y
            }
        }
        Column {
            readonly property real tileHeight: (home.height - y - 210 - spacing) / 2

            x: home.width - width - Theme.gapLarge + 500 * (1 - home.arrival); y: home.columnTop
            width: home.columnWidth
            spacing: 32

            HomeDeckTile { width: parent.width; height: parent.tileHeight }
            HomeStoreTile { id: store; width: parent.width; height: parent.tileHeight }
        }
        HomeFightButton {
            id: fight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
            scale: 0.6 + 0.4 * home.arrival
        }
    }
    CanvasSafeArea { MainHUDManagerView { anchors.fill: parent; showsDeckAndStore: false } }

    // Nothing can be opened until the entrance has played, because the tutorial starts at its end.
    Blocker {
        anchors.fill: parent
        visible: entrance.progress < 1

        Spinner { anchors.centerIn: parent; visible: entrance.progress === 0 }
    }
}
