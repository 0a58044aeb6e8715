import QtQuick
import Vz

CollectionSceneController {
    id: screen

    ScreenFrame {
        titleKey: "Stickers.Title"
        place: "Study"
        dim: 0.6
        headerItems: PrimaryButton { objectName: "getMore"; textKey: "Stickers.GetMore"; onTapped: screen.GetMore() }
        onBack: screen.OnBack()

        ScrollList {
            anchors.fill: parent
            contentHeight: sets.height

            Column {
                id: sets
                spacing: Theme.gapLarge

                Repeater {
                    model: screen.sets

                    Column {
                        spacing: Theme.gapSmall

                        Heading { outlined: true; textKey: modelData.name }
                        Row {
                            spacing: Theme.gap

                            Repeater {
                                model: modelData.stickers

                                Panel {
                                    width: 280; height: 320

                                    Picture {
                                        anchors { fill: parent; margins: Theme.gap; bottomMargin: 80 }
                                        key: modelData.picture
                                        tint: modelData.owned ? "white" : "#87a0a0a0"
                                    }
                                    Heading {
                                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 20 }
                                        size: 34
                                        textKey: modelData.name
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
