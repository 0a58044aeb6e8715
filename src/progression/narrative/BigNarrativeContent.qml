import QtQuick
import Vz

NarrativeDialogueController {
    id: dialogue
    anchors.fill: parent
    charPortraits: [leftSlot, rightSlot]
    nameLabel: plate.nameLabel
    dialogLabel: plate.lineLabel
    tapToContinue: plate.hint
    onStepShown: plate.announce()

    NarrativePortraitView { id: leftSlot; x: parent.width / 2 - 900; y: parent.height - height; width: 720; height: 960 }
    NarrativePortraitView { id: rightSlot; x: parent.width / 2 + 180; y: leftSlot.y; width: 720; height: 960; onRight: true }  // qmllint disable signal
    DialoguePlate {
        id: plate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 1680
        height: 240
        speakerOnRight: dialogue.speakerSlot === 1
        lineLabel.size: 42
    }
}
