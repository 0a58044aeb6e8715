import QtQuick
import Vz

StudentInfoScreenController {
    id: screen

    staffPresenter: student
    tabsHolder: tabs
    detailsPage: details
    skinsPage: skins
    newSkinNotif: newSkin

    ScreenFrame {
        id: frame
        place: Qt.colorEqual(student.dojoColor, Theme.lagoon) ? "Lake" : "Foundry"
        tone: student.dojoColor
        headerItems: CurrencyBarView { storeButtons: false }
        onBack: screen.Close()

        GodBoxElement { parent: frame.backButton; godboxID: ["StudentInfo.Back"] }

        StaffUIPresenter {
            id: student
            width: parent.width - page.width - Theme.gapLarge
            height: parent.height
            useBigImage: true
            staffName: frame.title
            staffImage: figure
            staffDojoImage: emblem
            staffLevel: level.label
            wins: won.label
            lose: lost.label
            comboImages: [firstMove, secondMove, thirdMove]
            upgradeProgressBar: experience
            upgradeProgressLabel: experience.label
            xpContainer: experience

            Picture { anchors.centerIn: figure; width: 900; height: 900; key: "Fx.Glow"; tint: student.dojoColor; opacity: 0.7 }
            StudentPortrait {
                id: figure
                anchors { fill: parent; topMargin: -20; bottomMargin: plate.height - 10 }
                align: Qt.point(0.5, 1)
                belt: student.beltColor

                GodBoxElement { godboxID: ["Student.Figure"] }
            }
            Picture { id: emblem; width: 130; height: 130 }
            Column {
                anchors { right: parent.right; bottom: plate.top; bottomMargin: Theme.gapSmall }
                spacing: 4

                Picture { id: firstMove; width: 76; height: 76 }
                Picture { id: secondMove; width: 76; height: 76 }
                Picture { id: thirdMove; width: 76; height: 76 }
            }
            Column {
                anchors { bottom: plate.top; bottomMargin: Theme.gapSmall }
                spacing: 8

                Chip { id: won; objectName: "wins"; icon: "trophy"; color: Theme.good }
                Chip { id: lost; objectName: "losses"; icon: "close" }
            }
            Panel {
                id: plate
                anchors.bottom: parent.bottom
                width: parent.width; height: 220
                tone: Theme.panelDark

                LevelBadge { id: level; objectName: "level"; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 140; belt: student.beltColor }
                ProgressTrack { id: experience; x: 188; y: 26; width: parent.width - 216; opacity: screen.hasNextLevel ? 1 : 0; tone: Theme.lagoon }
                SlantButton {
                    objectName: "levelUp"
                    x: 184; y: screen.hasNextLevel ? 92 : 58; width: parent.width - 208
                    interactable: screen.hasNextLevel
                    tone: screen.canUpgrade ? Theme.accent : Theme.panelLight
                    icon: screen.hasNextLevel ? "up" : "crown"
                    textKey: screen.hasNextLevel ? "StudentInfo.LevelUp" : "StudentInfo.TopLevel"
                    onTapped: screen.GoToLevelUp()
                    GodBoxElement { godboxID: ["StudentInfo.LevelUp"] }
                }
            }
        }

        Item {
            id: page
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 1160
            height: Math.min(parent.height, 940)

            Panel {
                anchors { fill: parent; topMargin: tabs.height + 6 }

                StudentDetailedInfoView { id: details; anchors { fill: parent; margins: 36 } }
                StudentSkinsInfoView { id: skins; anchors { fill: parent; margins: 20 } }
            }
            TabHolder {
                id: tabs
                width: parent.width; height: Theme.touch

                Tab { objectName: "details"; contentObject: details; textKey: "StudentInfo.Details" }
                Tab {
                    objectName: "skins"; x: 310; contentObject: skins; textKey: "StudentInfo.Skins"
                    onTapped: newSkin.visible = false

                    Badge { id: newSkin; objectName: "newSkin" }
                }
            }
        }
    }

    component Tab: ActivableTab {
        id: tab

        property alias textKey: look.textKey

        width: 310; height: Theme.touch

        TabPlate { id: look; chosen: tab.isActive }
    }
}
