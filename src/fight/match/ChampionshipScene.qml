import QtQuick
import Vz

ChampionshipController {
    id: fight

    anchors.fill: parent
    animationHandler: arena
    hud: hud
    localUI: left
    remoteUI: right
    cardSelection: selection
    fightingStep: step
    waitingForOtherPlayerMove: waiting
    pauseContainer: pauseMenu
    ftueBlocker: blocker
    resultsBlackScreen: curtain
    endScreen: endScreen
    // Not drawn while a screen hides it, such as the results.
    opacity: cover.covered ? 0 : 1

    CoverWatch { id: cover }
    AudioComponent { audioClipToPlay: "FightingFight"; playOnEnable: true }
    Rectangle { anchors.fill: parent; color: Theme.ink }
    AnimationHandlerView { id: arena; anchors.fill: parent; still: cover.arriving }

    HUDController {
        id: hud
        anchors.fill: parent
        p1: left.vitals
        p2: right.vitals

        Rectangle {
            width: parent.width; height: 240
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0.75) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 330
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0.85) }
            }
        }

        PlayerUIControllerView { id: left; width: Math.min(parent.width / 2 - 110, 1000) }
        PlayerUIControllerView { id: right; anchors.right: parent.right; width: left.width; mirrored: true }
        // Where a line of the tutorial goes that would cover the fighters' counts under the header's usual line.
        NarrativePivot { pivotID: "Fight.BelowHud"; y: left.height + 72; width: parent.width; height: 200 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 10
            visible: fight.round > 0
            Heading { size: 34; outlined: true; textKey: "FightGame.Round" }
            Heading { objectName: "round"; size: 34; outlined: true; color: Theme.gold; text: fight.round }
        }

        HealthFloater { id: leftFloater; x: parent.width / 2 - 520; y: parent.height * 0.42 }
        HealthFloater { id: rightFloater; x: parent.width / 2 + 520; y: leftFloater.y }
        Connections { target: left.vitals; function onHealthMoved(delta) { leftFloater.show(delta) } }
        Connections { target: right.vitals; function onHealthMoved(delta) { rightFloater.show(delta) } }

        IconButton {
            objectName: "pause"
            anchors { right: parent.right; rightMargin: 50; bottom: parent.bottom; bottomMargin: 340 }
            visible: fight.canPause
            icon: "pause"
            tone: Theme.panelDark
            onTapped: fight.OnBack()
        }
    }

    FightingStepControllerView { id: step }
    CardsSelectionScreenView { id: selection; playerUI: left; cardsInfo: info }

    Slant {
        id: waiting
        objectName: "waiting"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 360 }
        width: waitingText.width + 170; height: 84
        visible: false
        color: Theme.alpha(Theme.ink, 0.85)
        Spinner { x: 40; width: 52; height: 52; anchors.verticalCenter: parent.verticalCenter }
        Heading {
            id: waitingText
            x: 116
            size: 38
            anchors.verticalCenter: parent.verticalCenter
            textKey: "FightGame.Waiting"
        }
    }

    CardsInfoView { id: info }
    Blocker { id: blocker; anchors.fill: parent; visible: false }

    Item {
        id: endScreen
        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible && fight.result === "Winner") confetti.fire()

        Motes { visible: fight.result === "Winner" }
        Burst { id: confetti; anchors.centerIn: verdict; reach: 700; count: 28 }
        FightCallout {
            id: verdict
            objectName: "verdict"
            x: parent.width / 2; y: 150
            size: 140
            radiant: fight.result === "Winner"
            tone: radiant ? Theme.gold : fight.result === "Loser" ? "#B3202F" : Theme.ivory
            textKey: fight.result && "FightGame." + fight.result
        }
        PrimaryButton {
            objectName: "showResults"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
            width: 460; height: 128
            fontSize: 54
            textKey: "Common.Continue"
            onTapped: fight.OpenTally()
        }
    }

    Animator {
        id: curtain
        anchors.fill: parent
        visible: false

        AnimatorState {
            name: "ResultsScreen"
            length: 1.1
            Track { target: black; property: "opacity"; keys: [0, 0, 0.45, 1, 0.65, 1, 1.1, 0] }
        }
        Rectangle { id: black; anchors.fill: parent; color: "black"; opacity: 0 }
    }

    FightPauseMenu { id: pauseMenu; onSettingsWanted: fight.OpenSettings() }
}
