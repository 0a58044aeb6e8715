import QtQuick
import Vz

FightingMenuController {
    id: menu

    readonly property var titles: ["FightMenu.Title", "FightMode.Tournament", "FightMenu.PickStudent", "FightMenu.Title"]

    anchors.fill: parent
    tournamentController: modes
    tournamentInfoController: tournament
    assignStudentController: students
    energyDisplay: energy
    onPanelChanged: entry.restart()

    ScreenFrame {
        place: "Arena"
        titleKey: menu.friendFight ? "FightMode.FriendFight" : menu.titles[menu.panel]
        onBack: menu.GoBack()

        headerItems: MenuEnergyDisplay {
            id: energy
            width: pill.width; height: pill.height
            energyBar: pill.fill
            energyValue: pill.label

            BalancePill { id: pill; objectName: "menuEnergy"; iconKey: "Currency.EN"; interactable: false }
        }

        Motes {}

        Item {
            id: panels
            anchors.fill: parent
            transform: Translate { id: slide }

            ParallelAnimation {
                id: entry
                NumberAnimation { target: panels; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
                NumberAnimation {
                    target: slide; property: "x"; from: 120; to: 0
                    duration: menu.panelEntrySeconds * 900
                    easing.type: Easing.OutCubic
                }
            }

            SelectTournamentView {
                id: modes
                anchors.fill: parent
                visible: menu.panel === FightingMenuController.Modes && !menu.friendFight
                chosenMode: menu.chosenMode
            }
            Spinner { anchors.centerIn: parent; visible: menu.panel === FightingMenuController.Modes && menu.friendFight }
            TournamentInfoControllerView {
                id: tournament
                anchors.fill: parent
                visible: menu.panel === FightingMenuController.Tournament
            }
            AssignStudentSceneControllerView {
                id: students
                anchors.fill: parent
                visible: menu.panel === FightingMenuController.Student
            }
            OpponentSearchPanel {
                anchors.fill: parent
                visible: menu.panel === FightingMenuController.Search
                titleKey: menu.friendFight ? "WaitingOpponent.Title" : "FindingOpponent.Title"
                student: menu.chosenStudent
                studentBelt: menu.chosenStudentBelt
                onCancelled: menu.GoBack()
            }
        }
    }
}
