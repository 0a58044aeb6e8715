import QtQuick
import Vz

VsSide {
    id: side

    // The opponent's half, which mirrors the player's.
    property bool opposite: false
    readonly property color tone: opposite ? Theme.lagoon : Theme.ember

    function atOuterEdge(itemWidth) {
        return opposite ? width - itemWidth - 36 : 36
    }

    playerPresenter: player

    // Both halves lean the same way, so that they meet along one slanted line.
    Slant {
        readonly property real overhang: lean * height / 2

        x: side.opposite ? 8 - overhang : -2 * overhang
        width: parent.width + 3 * overhang - 8
        height: parent.height
        radius: 0
        color: Theme.alpha(side.tone, 0.8)
        bottomColor: Theme.alpha(Qt.darker(side.tone, 3), 0.9)
    }
    StudentPortrait {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: side.opposite ? 60 : -60; bottom: parent.bottom }
        width: height * 0.75; height: Math.min(parent.height - 120, 1100)
        key: side.studentPicture
        belt: side.studentBelt
        mirror: side.opposite
        align: Qt.point(0.5, 1)
    }

    BasicPlayerDataPresenterView { id: player; x: side.atOuterEdge(width); y: 36 }

    Column {
        x: side.atOuterEdge(width); y: plate.y - height - 36
        visible: side.trophy !== ""

        Picture { width: 140; height: 140; key: side.trophy }
        Heading { width: 140; horizontalAlignment: Text.AlignHCenter; outlined: true; capitals: false; text: "×" + side.trophyAmount }
    }
    Slant {
        id: plate
        x: side.atOuterEdge(width); y: parent.height - height - 60
        width: 660; height: 136
        visible: side.studentName !== ""
        color: Theme.ink
        borderColor: side.tone
        borderWidth: 4

        Picture { x: 40; y: 18; width: 100; height: 100; key: side.dojoIcon }
        Heading { x: 156; width: 330; height: parent.height; size: 76; text: side.studentName }
        Column {
            anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter }

            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.fontSmall; color: Theme.textDim; textKey: "FightMenu.Level" }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 64; color: Theme.gold; text: side.studentLevel }
        }
    }
}
