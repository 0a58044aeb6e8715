import QtQuick
import Vz

SettingsSceneController {
    id: settings

    component Section: Column {
        property alias textKey: heading.textKey

        spacing: Theme.gapSmall

        Heading { id: heading; size: Theme.fontBody; color: Theme.gold }
    }
    component Link: SecondaryButton {
        property alias url: link.url

        width: (side.width - Theme.gapSmall) / 2
        fontSize: 36
        icon: "link"

        OpenLink { id: link }  // qmllint disable required
    }
    component Fact: Row {
        default property alias source: value.data
        property alias textKey: caption.textKey

        spacing: Theme.gapSmall

        children: [
            BodyText { id: caption; size: Theme.fontSmall; color: Theme.textDim },
            BodyText { id: value; size: Theme.fontSmall }
        ]
    }

    AudioComponent { audioClipToPlay: "OpenPopup"; playOnEnable: true }
    PopupFrame {
        titleKey: "Settings.Title"
        panelWidth: 1560
        panelHeight: 820
        onClosed: settings.Close()

        Section {
            id: game
            width: 640
            textKey: "Settings.Game"

            SwitchToggle { objectName: "music"; width: game.width; icon: "music"; textKey: "Settings.Music"; ToggleAudio { music: true } }
            SwitchToggle { objectName: "effects"; width: game.width; icon: "sound"; textKey: "Settings.Effects"; ToggleAudio {} }
            SwitchToggle { objectName: "colorBlind"; width: game.width; icon: "eye"; textKey: "Settings.ColorBlind"; ColorBlindSettings {} }
            SwitchToggle { objectName: "badWords"; width: game.width; icon: "filter"; textKey: "Settings.BadWords"; ToggleBadWords {} }
            ToggleQualitySettings {
                id: quality
                width: game.width; height: level.height
                currentQualityText: level.label
                buttonStrFormat: "{0}"

                Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; name: "brush"; tint: Theme.textDim }
                BodyText { x: glyph.width + Theme.gap; height: parent.height; textKey: "Settings.Quality" }
                SecondaryButton {
                    id: level
                    objectName: "quality"
                    anchors.right: parent.right
                    width: 260
                    fontSize: 36
                    onTapped: quality.ToggleQuality()
                }
            }
        }
        Rectangle { x: game.width + Theme.gapLarge; width: 2; height: game.height; color: Theme.line }

        Column {
            id: side
            anchors { left: game.right; right: parent.right; leftMargin: 2 * Theme.gapLarge }
            visible: !settings.inMatch
            spacing: Theme.gap

            Section {
                textKey: "Settings.Rewards"

                PrimaryButton {
                    objectName: "code"
                    width: side.width
                    icon: "key"
                    textKey: "Settings.Code"
                    onTapped: settings.TryOpenCodeInput()
                }
            }
            Section {
                textKey: "Settings.Help"

                Row {
                    spacing: Theme.gapSmall

                    DropdownBox { id: category; objectName: "category"; width: 310 }
                    SecondaryButton {
                        objectName: "contact"
                        width: side.width - category.width - Theme.gapSmall
                        fontSize: 36
                        icon: "mail"
                        textKey: "Settings.Contact"

                        CustomerSupportUIHandler { categoryOptions: category }
                    }
                }
                Row {
                    spacing: Theme.gapSmall

                    Link { objectName: "privacy"; textKey: "Settings.Privacy"; url: settings.privacyUrl }
                    Link { objectName: "terms"; textKey: "Settings.Terms"; url: settings.termsUrl }
                }
            }
        }
        Section {
            x: side.x
            visible: settings.inMatch
            textKey: "Settings.Match"
            spacing: Theme.gap

            BodyText { width: side.width; textKey: "Settings.MatchGoesOn"; color: Theme.textDim }
            PrimaryButton { objectName: "resume"; width: side.width; icon: "play"; textKey: "Settings.Resume"; onTapped: settings.Close() }
            SlantButton {
                objectName: "leave"
                width: side.width
                tone: Qt.darker(Theme.bad, 1.4)
                icon: "exit"
                textKey: "Settings.Leave"
                onTapped: settings.ReturnToLobby()
            }
            ShowInfoButtons {
                objectName: "leavingCost"
                width: side.width; height: cost.height

                BodyText { id: cost; width: parent.width; textKey: "Settings.LeavingPaysNothing"; color: Theme.textDim }
            }
        }

        Rectangle { anchors { bottom: facts.top; bottomMargin: Theme.gap } width: parent.width; height: 2; color: Theme.line }
        Row {
            id: facts
            objectName: "facts"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 72

            Fact { textKey: "Settings.Version"; GameVersionUIHandler {} }
            Fact { textKey: "Settings.PlayerID"; PlayerIDUIHandler {} }
            Fact { textKey: "Settings.Language"; I18nTextMeshTranslator { textId: "Settings.LanguageName" } }
        }
    }
}
