import QtQuick
import Vz

// A column of buff icons at the edge of the screen. Pressing one explains it.
PlayerBuffIndicatorsHandler {
    id: row

    property bool mainPlayer: true
    property BuffIndicator explained: null
    readonly property int iconSize: 96

    implicitWidth: 136
    implicitHeight: 4 * iconSize

    ScrollView {
        id: list
        anchors.fill: parent
        contentHeight: icons.height
        interactive: contentHeight > height

        Column {
            id: icons
            x: (row.width - row.iconSize) / 2
            Repeater {
                model: ["punch", "kick", "grapple", "addDmg", "resolveFirst", "debilitatingBlow", "feint", "costDown", "wound",
                        "berzerker", "exhaustion", "demoralize", "opportunist", "sacrifice", "regenerate"]
                BuffIndicator {
                    id: buff

                    required property string modelData
                    readonly property string highlightID: "Buff." + (row.mainPlayer ? "player." : "opponent.") + effect

                    objectName: highlightID
                    effect: modelData
                    width: row.iconSize; height: row.iconSize
                    visible: false
                    onPressed: row.explained = buff
                    onReleased: row.explained = null

                    Panel {
                        anchors { fill: parent; margins: 7 }
                        radius: width / 2
                        tone: Theme.panelDark
                        border { width: 3; color: Theme.ivory }
                    }
                    Picture {
                        anchors { fill: parent; margins: 17 }
                        key: (({ punch: "Punch", kick: "Kick", grapple: "Grapple" })[buff.effect] ?? buff.effect) + ".icon"
                    }
                    Rectangle {
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -12 }
                        width: amount.width + 14; height: 36; radius: 10
                        visible: buff.currentValue !== 0
                        color: Theme.ink
                        Heading {
                            id: amount
                            anchors.centerIn: parent
                            size: 32
                            color: Theme.gold
                            text: buff.valueText
                        }
                    }
                    Column {
                        x: -6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        Repeater {
                            model: Math.min(buff.turnsShown, 5)
                            Rectangle {
                                width: 15
                                height: 15
                                radius: 8
                                color: Theme.energy
                                border { width: 2; color: Theme.ink }
                            }
                        }
                    }
                    GodBoxElement { godboxID: [buff.highlightID] }
                }
            }
        }
    }

    Icon {
        name: "up"
        size: 36
        visible: list.interactive && list.contentY > row.iconSize / 4
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -10 }
    }
    Icon {
        name: "down"
        size: 36
        visible: list.interactive && list.contentY < list.contentHeight - list.height - row.iconSize / 4
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -10 }
    }

    Panel {
        x: row.mainPlayer ? row.width : -width
        y: row.explained ? row.explained.y - list.contentY : 0
        width: 520; height: explanation.height + 40
        visible: row.explained !== null
        tone: Theme.panelDark
        BodyText {
            id: explanation
            objectName: "buffInfo"
            x: 24
            y: 20
            width: parent.width - 48
            size: 30
            text: row.explained ? row.explained.Description() : ""
        }
    }
}
