import QtQuick
import Vz

// The student who fought, with the experience gained.
StaffUIPresenter {
    id: student

    property alias xpGained: gained.text
    property alias canLevelUp: levelUp.interactable

    signal levelUpTapped()

    useBigImage: true
    staffImage: portrait
    staffName: name
    staffLevel: level.label
    upgradeProgressBar: bar
    upgradeProgressLabel: bar.label
    xpContainer: bar
    levelUpButton: levelUp
    maxLevel: top

    Picture {
        anchors.centerIn: portrait
        width: 900
        height: 900
        key: "Fx.Glow"
        tint: student.dojoColor
        opacity: 0.7
    }
    StudentPortrait {
        id: portrait
        anchors { fill: parent; bottomMargin: 190; leftMargin: -40; rightMargin: -40 }
        align: Qt.point(0.5, 1)
        belt: student.beltColor

        GodBoxElement { godboxID: ["Tally.Student", "Student.Figure"] }
    }

    Sheet {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 220
        tone: student.dojoColor

        LevelBadge { id: level; x: 24; y: 16; width: 76; belt: student.beltColor }
        Heading { id: name; x: 116; y: 24; width: 250; height: 60; size: 52 }
        Amount {
            id: gained
            anchors { right: parent.right; rightMargin: 24 }
            y: 26
            size: 42
            iconKey: "Goods.Xp"
            color: Theme.good
            visible: text !== ""
        }

        ProgressTrack { id: bar; objectName: "xp"; x: 24; y: 120; width: parent.width - 48; height: 60; tone: Theme.lagoon }
        Chip { id: top; anchors.centerIn: bar; color: Theme.gold; textKey: "Tally.MaxLevel" }
        SlantButton {
            id: levelUp
            objectName: "levelUp"
            anchors.centerIn: bar
            width: bar.width
            tone: Theme.good
            icon: "up"
            textKey: "Tally.LevelUp"
            onTapped: student.levelUpTapped()
            GodBoxElement { godboxID: ["Tally.LevelUp"] }
        }
    }
}
