import QtQuick
import Vz

TournamentInfoController {
    id: panel

    tournamentItem: tile
    tournamentRequirements: requirements
    tiersContainer: tiers
    tierTemplate: TierItemView { width: tiers.width }
    leagueSetup: league

    TournamentItemView {
        id: tile
        anchors { top: parent.top; bottom: fight.top; bottomMargin: Theme.gap }
        width: 420
        embedded: true
    }
    PrimaryButton {
        id: fight
        objectName: "enterTournament"
        anchors.bottom: parent.bottom
        width: tile.width
        icon: "fight"
        textKey: "FightMenu.Enter"
        interactable: panel.canFight
        onTapped: tile.ConfirmSelect()
    }

    Row {
        id: tabs
        anchors { left: tile.right; leftMargin: Theme.gapLarge }

        Repeater {
            model: ["Rules", "Prizes"]

            TapArea {
                objectName: "tab" + modelData
                width: 300; height: Theme.touch
                Accessible.name: plate.text
                onTapped: panel.tab = index

                TabPlate { id: plate; chosen: panel.tab === index; icon: index ? "trophy" : "info"; textKey: "Tournament." + modelData }
            }
        }
    }

    Item {
        anchors { left: tabs.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        Item {
            anchors.fill: parent
            visible: panel.tab === 0

            Panel {
                anchors { fill: parent; bottomMargin: standing.height + Theme.gap }
                tone: Theme.ivory

                Column {
                    anchors { fill: parent; margins: 40 }
                    spacing: Theme.gap

                    BodyText { width: parent.width; color: Theme.ink; text: panel.description }
                    Heading { color: Theme.iron; textKey: "Tournament.Requirements" }
                    BodyText { id: requirements; objectName: "requirements"; width: parent.width; color: Theme.ink; rich: true }
                }
            }
            Panel {
                id: standing
                anchors.bottom: parent.bottom
                width: parent.width; height: 290

                PlayerProfileLeagueView { id: league; anchors.centerIn: parent; keepNextLeagueAlways: true }
            }
        }
        ScrollList {
            anchors.fill: parent
            visible: panel.tab === 1
            contentHeight: tiers.height

            Column { id: tiers; width: parent.width; spacing: Theme.gapSmall }
        }
    }
}
