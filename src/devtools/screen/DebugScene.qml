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
        headerItems: [
            Heading { id: chapter; height: Theme.touch; color: Theme.textDim },
            TextBox { id: input; objectName: "debugInput"; height: Theme.touch; placeholder: "Amount or id (empty: default)" }
        ]

        ToggleGroup { id: tabs }
        Row {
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
        Grid {
            id: commands
            y: 130
            width: parent.width
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: screen.groups[screen.group]

                SecondaryButton {
                    objectName: modelData
                    width: (commands.width - 3 * commands.spacing) / 4
                    text: modelData.replace(/([a-z])([A-Z])|\./g, "$1 $2").replace(/([A-Z])([A-Z][a-z])/g, "$1 $2")
                    fontSize: 30
                    onTapped: screen.run(modelData)
                }
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: 2 * Theme.gapLarge

            SwitchToggle { id: deckSwitch; objectName: "debugDeck"; text: "Debug deck"; onToggled: isOn => screen.toggleDebugDeck(isOn) }
            SwitchToggle { id: advertSwitch; objectName: "testingAds"; text: "Testing ads"; onToggled: isOn => screen.ToggleTestingAds(isOn) }
        }
    }
    PopupFrame {
        id: dumps
        visible: false
        title.text: "Save file"
        tone: Theme.lagoon
        panelHeight: 560
        onClosed: screen.BackToMainScreen()

        BodyText { id: folder; width: parent.width; height: 110; color: Theme.textDim; horizontalAlignment: Text.AlignHCenter }
        TextBox { id: dumpName; objectName: "dumpName"; y: 130; width: parent.width; placeholder: "File name" }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            SecondaryButton { objectName: "LoadSaveDump"; text: "Load and quit"; onTapped: screen.LoadSaveDump() }
            PrimaryButton { objectName: "CreateSaveDump"; text: "Write"; onTapped: screen.CreateSaveDump() }
        }
    }
}
