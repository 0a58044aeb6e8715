import QtQuick
import Vz

AchievementsList {
    id: list

    PopupFrame {
        titleKey: "Achievements.Title"
        tone: Theme.lagoon
        panelWidth: 1700
        panelHeight: 940
        onClosed: list.Close()

        ScrollList {
            anchors { fill: parent; bottomMargin: 44 }
            contentHeight: grid.height

            Grid {
                id: grid
                columns: 2
                spacing: Theme.gapSmall

                Repeater {
                    model: list.entries

                    Panel {
                        readonly property bool done: modelData.percent >= 100
                        objectName: "achievement." + modelData.id
                        width: 788; height: 142
                        tone: Theme.panelDark
                        highlighted: done

                        Picture { x: 18; y: 18; width: 106; height: 106; key: modelData.picture; greyed: !parent.done }
                        Heading { x: 144; y: 22; size: 40; textKey: "Achievement." + modelData.id + ".Name" }
                        BodyText {
                            x: 144; y: 78
                            size: Theme.fontSmall
                            color: Theme.textDim
                            textKey: "Achievement." + modelData.id + ".Desc"
                        }
                        ProgressTrack {
                            x: parent.width - width - 20; y: 22
                            width: 200
                            tone: Theme.lagoon
                            value: modelData.percent / 100
                            label.text: parent.done ? Texts.get("Achievements.Done") : modelData.percent + "%"
                        }
                    }
                }
            }
        }
        BodyText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -16 }
            size: Theme.fontSmall
            color: Theme.textDim
            textKey: "Achievements.Note"
        }
    }
}
