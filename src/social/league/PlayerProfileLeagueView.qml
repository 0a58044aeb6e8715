import QtQuick
import Vz

PlayerProfileLeague {
    id: league
    implicitWidth: Math.min(900, parent ? parent.width - 2 * Theme.gap : 900)
    implicitHeight: 250
    leagueProgress: bar.label
    leagueSlider: bar
    currentLeague: current
    nextLeague: next
    progressTitle: title
    currentLeagueLbl: currentCaption
    nextLeagueLbl: nextCaption
    medals: count.label

    Column {
        id: left
        anchors.verticalCenter: parent.verticalCenter
        width: 190

        Picture { id: current; width: 190; height: 190 }
        Heading { id: currentCaption; width: parent.width; size: 30; horizontalAlignment: Text.AlignHCenter }
    }
    Column {
        anchors { left: left.right; right: right.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        Heading { id: title; width: parent.width; size: 36; color: Theme.textDim; horizontalAlignment: Text.AlignHCenter }
        Amount { id: count; anchors.horizontalCenter: parent.horizontalCenter; iconKey: "Goods.Medal"; size: 60 }
        Item {
            width: parent.width; height: 48

            ProgressTrack { id: bar; anchors.fill: parent }
        }
    }
    Column {
        id: right
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 160

        Picture { id: next; width: 160; height: 160; opacity: 0.75 }
        Heading { id: nextCaption; width: parent.width; size: 30; color: Theme.textDim; horizontalAlignment: Text.AlignHCenter }
    }
}
