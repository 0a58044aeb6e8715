import QtQuick
import Vz

// What lies over the home and building screens: the top bar, the shortcut row and the folding menu.
MainHUDManager {
    id: hud

    // Off where the screen has bigger buttons of its own for the two.
    property bool showsDeckAndStore: true

    starterPackBtn: starterPack
    seasonPassBtn: seasonPass

    TopBarHUDManagerView { rightInset: Theme.gapLarge + Theme.touch + Theme.gap }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 28; bottomMargin: 20 }
        spacing: 4

        HudShortcut {
            id: starterPack
            objectName: "starterPack"
            pictureKey: "Goods.Gift"
            textKey: "Hud.StarterPack"
            onTapped: hud.DisplayStarterPack(false)
        }
        HudShortcut {
            id: seasonPass
            objectName: "seasonPass"
            pictureKey: "Goods.Pass"
            textKey: "Hud.SeasonPass"
            onTapped: hud.GoToSeasonPass()
        }
        HudShortcut {
            objectName: "store"
            visible: hud.showsDeckAndStore
            pictureKey: "Goods.Chest"
            tone: "#6B3FA0"
            textKey: "Hud.Store"
            onTapped: hud.OpenStore()

            StoreBadge {}
        }
        HudShortcut {
            objectName: "social"
            icon: "friends"
            tone: Qt.darker(Theme.lagoon, 1.1)
            textKey: "Hud.Social"
            onTapped: social.LoadScene()

            SceneLoader { id: social; sceneToLoad: "SocialScreen" }
            SocialNotificationHudHandler {
                anchors.fill: parent
                notificationContainer: requests
                amountLabel: requests.label

                NotificationBubble { id: requests; objectName: "socialBadge" }
            }
        }
        HudShortcut {
            objectName: "deck"
            visible: hud.showsDeckAndStore
            icon: "cards"
            tone: "#2478C0"
            textKey: "Hud.Deck"
            highlightID: "Hud.Deck"
            onTapped: hud.GoToDeck()

            DeckBadge {}
        }
        HudShortcut {
            objectName: "students"
            icon: "students"
            tone: "#B23A72"
            textKey: "Hud.Students"
            highlightID: "Hud.Students"
            onTapped: students.LoadScene()

            SceneLoader { id: students; sceneToLoad: "StudentCollectionScreen" }
            StudentsNotificationHudHandler {
                anchors.fill: parent
                notificationContainer: pupils
                amountLabel: pupils.label

                NotificationBubble { id: pupils; objectName: "studentsBadge" }
            }
        }
        HudShortcut {
            objectName: "missions"
            icon: "missions"
            textKey: "Hud.Missions"
            highlightID: "Hud.Missions"
            tone: Qt.darker(Theme.ember, 1.1)

            MissionSceneLoader {}
            MissionNotificationHudHandler {
                anchors.fill: parent
                notificationContainer: claims
                amountLabel: claims.label

                NotificationBubble { id: claims; objectName: "missionsBadge" }
            }
        }
    }
    HudMenu { anchors.fill: parent; onVipChosen: hud.GoToVIP() }
}
