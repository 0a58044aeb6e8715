import QtQuick
import Vz

PlayerProfileSceneController {
    id: screen
    avatar: face.picture
    avatarFrame: face.frame
    playerName: name
    leagueSetup: league
    statsUI: stats
    customization: lists
    profileContainer: overview
    customizationContainer: lists
    scrollFilters: tabs

    component Tab: SocialTab {
        width: parent.width
        height: 104
    }

    ToggleGroup { id: oneTab }
    SceneLoader { id: avatarScreen; sceneToLoad: "AvatarScreen" }
    ScreenFrame {
        place: "Study"
        dim: 0.5
        titleKey: "PlayerProfile.Title"
        onBack: screen.Close()
        headerItems: [
            FacebookLoginButtonView {},
            SecondaryButton {
                objectName: "achievements"
                icon: "trophy"
                textKey: "Achievements.Title"

                AchievementsButton {}
            }
        ]

        Column {
            id: tabs
            width: 380
            spacing: Theme.gapSmall

            Tab { objectName: "tabProfile"; group: oneTab; collectionIndex: -1; icon: "profile"; textKey: "PlayerProfile.Overview" }
            Repeater {
                model: [["CardBacks", "cards"], ["Banners", "brush"], ["Quotes", "mail"], ["Stages", "dojo"], ["Frames", "crown"], ["Trophies", "trophy"]]

                Tab {
                    objectName: "tab" + modelData[0]
                    group: oneTab
                    collectionIndex: index
                    icon: modelData[1]
                    textKey: "PlayerProfile." + modelData[0]
                    marked: screen.notificationIcons[index]
                }
            }
        }
        Item {
            id: overview
            anchors { fill: parent; leftMargin: tabs.width + Theme.gapLarge }

            Panel {
                id: identity
                width: 470
                height: parent.height * 0.52

                TapArea {
                    objectName: "changeAvatar"
                    anchors { centerIn: parent; verticalCenterOffset: -44 }
                    width: 290; height: 290
                    onTapped: {
                        screen.ToggleNotification(false, 6)
                        avatarScreen.LoadScene()
                    }

                    AvatarView { id: face; width: parent.width }
                    Rectangle {
                        x: parent.width - 64; y: parent.height - 64
                        width: 80; height: 80; radius: 40
                        color: Theme.accent

                        Icon { anchors.centerIn: parent; name: "edit"; size: 44; tint: Theme.ink }
                    }
                    Badge { objectName: "newMark"; visible: screen.notificationIcons[6] }
                }
                Heading {
                    id: name
                    anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter; verticalCenterOffset: 166 }
                    size: 60
                    capitals: false
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Panel {
                anchors { left: identity.right; leftMargin: Theme.gapSmall; right: parent.right }
                height: identity.height

                PlayerProfileLeagueView { id: league; anchors.centerIn: parent; width: Math.min(parent.width - 72, 1100) }
            }
            PlayerProfileStatsView { id: stats; anchors { fill: parent; topMargin: identity.height + Theme.gapSmall } }
        }
        PlayerProfileCustomizationView { id: lists; anchors.fill: overview; visible: false; avatarKey: face.picture.key }
    }
}
