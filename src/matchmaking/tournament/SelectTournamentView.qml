import QtQuick
import Vz

SelectTournament {
    id: list

    // While the menu is busy with a mode, the other tiles step back.
    property string chosenMode

    tournamentsContainer: row
    fightModeTemplate: TournamentItemView {
        height: row.height
        chosen: list.chosenMode === nameKey
        enabled: list.chosenMode === ""
        opacity: enabled || chosen ? 1 : 0.4
        Behavior on opacity { NumberAnimation { duration: Theme.ease } }
    }

    ScrollList {
        anchors.fill: parent
        contentWidth: Math.max(row.width, width)

        Row {
            id: row
            anchors.centerIn: parent
            height: Math.min(list.height - 2 * Theme.gap, 780)
            spacing: Theme.gap
        }
    }
}
