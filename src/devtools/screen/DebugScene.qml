import QtQuick
import Vz

// Only developers see this screen, so its captions are the commands' own names and are not translated.
DebugScreenController {
    id: screen

    // ".Pass" is the season pass's form of a command of the daily calendar.
    readonly property var groups: ({
        "Grants": ["GiveSC", "GiveHC", "GiveEnergy", "GiveStamps", "GiveStars", "EarnMedals", "GetCollectionItem",
                   "UnlockAllItems", "RequestCardGacha", "RequestGacha"],
        "Students": ["GiveStaff", "GiveAllStaffSkins", "GetXPForStaff", "LevelUpStaff", "SetLevelAllStaff",
                     "PrintCardInfo", "GiveCardDuplicates", "LevelUpCard", "SetLevelAllCards"],
        "Progress": ["ChangeDojo", "GoToChapter", "CompleteMissions", "SkipFTUE", "SkipFight", "GoToNextTournamentTier",
                     "ResetTournaments", "ResetDailyReward", "ResetDailyReward.Pass", "ForceNextDailyReward",
                     "ForceNextDailyReward.Pass", "ClaimAllSeasonPass", "TimeSkip", "ResetStarterPack", "DeletePlayer",
                     "OpenSaveFileScreen"],
        "Trials": ["SelectLanguage", "TriggerEventSequence", "TestRewardScreen", "TestPushNotifications", "TestQTE",
                   "TestForceUpdate", "TestDisconnectPopup", "TestVSFight", "SendChallenge", "RequestRewardVideoAd",
                   "RequestInterstitialVideoAd", "ResetAdCounter", "ShowMediationTestSuite"]
    })
    property string group: "Grants"

    function run(command) {
        const [name, variant] = command.split(".")
        name.endsWith("DailyReward") ? screen[name](variant === "Pass") : screen[name]()
    }

    genericInput: input
    currentLevelPlaying: chapter
    saveFileScreen: dumps
    savefilePathText: folder
    saveFileNameInput: dumpName
    debugDeck: deckSwitch
    testingAds: advertSwitch

    ScreenFrame {
        title.text: "Debug"
        place: "Study"
        dim: 0.6
        tone: Theme.lagoon
        onBack: screen.Close()
        ToggleGroup { id: tabs }
        Row {
            id: tabRow

            Repeater {
                model: Object.keys(screen.groups)

                TabToggle {
                    objectName: "debug" + modelData
                    text: modelData
                    group: tabs
                    isOn: index === 0
                    onTapped: screen.group = modelData
                }
            }
        }
        Panel {
            id: board
            anchors { left: parent.left; right: side.left; rightMargin: Theme.gap; top: tabRow.bottom; topMargin: Theme.gap; bottom: parent.bottom }
            tone: Theme.panelDark

            Grid {
                id: commands

                // Rows of one height for every group, so that the longest fills the board.
                readonly property int rows: Math.ceil(Math.max(...Object.values(screen.groups).map(group => group.length)) / columns)

                anchors { fill: parent; margins: Theme.gap }
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: screen.groups[screen.group]

                    SecondaryButton {
                        objectName: modelData
                        width: (commands.width - (commands.columns - 1) * commands.spacing) / commands.columns
                        height: Math.min((commands.height - (commands.rows - 1) * commands.spacing) / commands.rows, 132)
                        text: modelData.replace(/([a-z])([A-Z])|\./g, "$1 $2").replace(/([A-Z])([A-Z][a-z])/g, "$1 $2")
                        fontSize: 30
                        onTapped: screen.run(modelData)
                    }
                }
            }
        }
        // What the commands read and act on.
        Panel {
            id: side
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 560
            tone: Theme.panelDark

            Column {
                anchors { fill: parent; margins: Theme.gapLarge }
                spacing: Theme.gapSmall

                Heading { size: Theme.fontBody; color: Theme.gold; text: "Input" }
                TextBox { id: input; objectName: "debugInput"; width: parent.width; height: Theme.touch; placeholder: "Amount or id" }
                BodyText {
                    width: parent.width
                    size: Theme.fontSmall
                    color: Theme.textDim
                    text: "Left empty, each command takes its own default."
                }
                Item { width: 1; height: Theme.gap }
                Heading { size: Theme.fontBody; color: Theme.gold; text: "Chapter" }
                Heading { id: chapter; width: parent.width; size: 44 }
                Item { width: 1; height: Theme.gap }
                Heading { size: Theme.fontBody; color: Theme.gold; text: "Switches" }
                SwitchToggle { id: deckSwitch; objectName: "debugDeck"; width: parent.width; text: "Debug deck"; onToggled: isOn => screen.toggleDebugDeck(isOn) }
                SwitchToggle { id: advertSwitch; objectName: "testingAds"; width: parent.width; text: "Testing ads"; onToggled: isOn => screen.ToggleTestingAds(isOn) }
            }
        }
    }
    PopupFrame {
        id: dumps
        visible: false
        title.text: "Save file"
        tone: Theme.lagoon
        panelHeight: 680
        onClosed: screen.BackToMainScreen()

        Column {
            width: parent.width
            spacing: Theme.gapSmall

            Heading { size: Theme.fontBody; color: Theme.gold; text: "Folder" }
            BodyText { id: folder; width: parent.width; color: Theme.textDim }
            Item { width: 1; height: Theme.gapSmall }
            Heading { size: Theme.fontBody; color: Theme.gold; text: "File" }
            TextBox { id: dumpName; objectName: "dumpName"; width: parent.width; placeholder: "File name" }
            BodyText {
                width: parent.width
                size: Theme.fontSmall
                color: Theme.textDim
                text: "A plain name, written into this folder as NAME.sav. Loading one replaces the game and its settings, and quits."
            }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            SecondaryButton { objectName: "LoadSaveDump"; text: "Load and quit"; onTapped: screen.LoadSaveDump() }
            PrimaryButton { objectName: "CreateSaveDump"; text: "Write"; onTapped: screen.CreateSaveDump() }
        }
    }
}
