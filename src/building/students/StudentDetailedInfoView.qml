import QtQuick
import Vz

StudentDetailedInfo {
    id: page

    readonly property int fightSlots: 3

    Heading { id: name; width: parent.width; size: 64; text: page.fullName }
    BodyText {
        id: story
        anchors { top: name.bottom; topMargin: 4; bottom: signature.top; bottomMargin: Theme.gapSmall }
        width: parent.width
        verticalAlignment: Text.AlignTop
        size: 40
        color: Theme.textDim
        text: page.bio
    }

    Rectangle {
        id: signature
        objectName: "signature"
        anchors { bottom: stats.top; bottomMargin: Theme.gap }
        width: parent.width; height: visible ? 150 : 0
        visible: page.signatureCard !== ""
        radius: 12
        color: Theme.alpha(Theme.ink, 0.5)

        MovePreview { id: move; x: 8; y: 8; width: 240; height: parent.height - 16; cardId: page.signatureCard }
        Column {
            anchors { left: move.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 4

            Heading { size: 30; color: Theme.textDim; textKey: "StudentInfo.Signature" }
            Heading { width: parent.width; size: 52; text: page.signatureName }
        }
    }
    Grid {
        id: stats

        readonly property real cell: (width - spacing) / 2

        anchors { bottom: fightsTitle.top; bottomMargin: Theme.gap }
        width: parent.width
        columns: 2
        spacing: Theme.gapSmall

        StatLine { objectName: "health"; width: stats.cell; icon: "heart"; glyph.tint: Theme.bad; textKey: "StudentInfo.Health"; value: page.hp }
        Repeater {
            model: ["Punch", "Kick", "Grapple"]

            StatLine {
                width: stats.cell
                glyph { key: modelData + ".icon"; tint: "white" }
                textKey: "StudentInfo." + modelData
                value: "+" + page.damage[index]
                valueColor: page.damage[index] > 0 ? Theme.good : Theme.textDim
            }
        }
    }

    Heading { id: fightsTitle; anchors { bottom: fights.top; bottomMargin: Theme.gapSmall } size: 36; color: Theme.textDim; textKey: "StudentInfo.LastFights" }
    Row {
        id: fights
        anchors.bottom: parent.bottom
        spacing: Theme.gapSmall

        // A student who has never fought gets one wide empty slot rather than three that say the same.
        readonly property bool none: !page.lastMatches || page.lastMatches.length === 0

        Repeater {
            model: page.fightSlots

            Rectangle {
                readonly property var match: page.lastMatches[index]

                objectName: "fight." + index
                visible: !fights.none || index === 0
                width: fights.none ? page.width : (page.width - (page.fightSlots - 1) * fights.spacing) / page.fightSlots
                height: 130
                radius: 12
                color: Theme.alpha(Theme.ink, 0.5)

                Picture { x: 8; y: 8; width: 114; height: 114; radius: 10; key: match?.portrait ?? "" }
                Heading { x: 134; y: 20; width: parent.width - 146; size: 36; text: match?.opponent ?? "" }
                Heading { x: 134; y: 68; size: 32; color: match?.won ? Theme.good : Theme.textDim; text: match?.result ?? "" }
                Row {
                    anchors.centerIn: parent
                    visible: fights.none
                    spacing: Theme.gapSmall

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "fight"; size: 48; tint: Theme.textDim }
                    BodyText { anchors.verticalCenter: parent.verticalCenter; size: Theme.fontSmall; color: Theme.textDim; textKey: "StudentInfo.NoFight" }
                }
            }
        }
    }
}
