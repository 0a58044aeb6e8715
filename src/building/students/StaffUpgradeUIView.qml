import QtQuick
import Vz

StaffUpgradeUI {
    id: row

    property bool highlighted: false

    width: 460
    height: 500
    wildCard: skill

    Panel { anchors.fill: parent; tone: Theme.panelDark; highlighted: row.highlighted; highlightColor: Theme.good }
    Column {
        anchors { fill: parent; margins: 22 }
        spacing: Theme.gapSmall

        Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 60; text: Texts.get("Common.Level", [row.staffLevel]) }
        // The belt and its knot.
        Item {
            width: parent.width; height: 56

            Slant { y: 10; width: parent.width; height: 28; radius: 4; color: row.belt; borderColor: Theme.line; borderWidth: 2 }
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 2; width: 44; height: 44; radius: 9; rotation: 45; color: row.belt; border { color: Theme.line; width: 2 } }
        }
        StatLine { icon: "heart"; glyph.tint: Theme.bad; textKey: "StudentLevelUp.ExtraHealth"; value: "+" + row.extraHealth }
        StatLine { glyph { key: row.damageIcon || "Icon.fight"; tint: "white" } textKey: "StudentLevelUp.ExtraDamage"; value: "+" + row.damageBonifier }
        SkillTreeElement {
            id: skill
            objectName: "wildCard"
            width: parent.width; height: 126

            Panel { anchors.fill: parent; radius: 12; tone: Qt.darker(skill.effectColor, 2.2); border.color: skill.effectColor }
            Picture { x: 16; y: 21; width: 84; height: 84; key: skill.wildCardIcon }
            BodyText { x: 116; y: 16; size: Theme.fontSmall; textKey: "StudentLevelUp.WildCard" }
            Heading { x: 116; y: 58; width: parent.width - 132; size: 38; text: skill.skillFullName }
        }
    }
}
