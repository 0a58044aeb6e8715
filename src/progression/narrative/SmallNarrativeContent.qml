import QtQuick
import Vz

NarrativeDialogueController {
    id: dialogue

    property bool atTop: false
    // The top of what the box points at, which the dialogue must leave uncovered.
    property real markedTop: parent.height
    // Placed at a screen's NarrativePivot, whose top edge it takes.
    property bool pivoted: false

    anchors.horizontalCenter: parent.horizontalCenter
    // At the top it keeps below the header, which holds the screen's title and balances, unless that would cover what
    // is pointed at.
    y: pivoted ? 0
       : atTop ? Math.max(76, Math.min(Theme.headerHeight + 48, markedTop - height - 36))
       : parent.height - height - 36
    width: 1320
    height: 200
    charPortraits: [leftSlot, rightSlot]
    nameLabel: plate.nameLabel
    dialogLabel: plate.lineLabel
    tapToContinue: plate.hint
    onStepShown: plate.announce()

    DialoguePlate {
        id: plate
        anchors.fill: parent
        speakerOnRight: dialogue.speakerSlot === 1
        speakerInset: 220
        lineLabel.size: 36
    }
    // Only the speaker shows: the plate has no room for a listener.
    NarrativePortraitView { id: leftSlot; x: 6; y: parent.height - height - 3; width: 260; height: 260; opacity: plate.speakerOnRight ? 0 : 1 }
    NarrativePortraitView { id: rightSlot; x: parent.width - width - 70; y: leftSlot.y; width: 260; height: 260; opacity: 1 - leftSlot.opacity; onRight: true }
}
