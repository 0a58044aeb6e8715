import QtQuick
import Vz

NarrativeDialogueController {
    id: dialogue
    objectName: "dialogue"

    property bool atTop: false
    // The top of what the box points at, which the dialogue must leave uncovered.
    property real markedTop: parent.height

    // At the top it keeps below the header, which holds the screen's title and balances, unless that would cover what
    // is pointed at. The tutorial may put it elsewhere, once it has looked at the screen.
    fullWidth: 1320
    preferredY: pivoted ? 0
       : atTop ? Math.max(76, Math.min(Theme.headerHeight + 48, markedTop - height - 36))
       : parent.height - height - 36

    x: placed ? place.x - parent.x : (parent.width - width) / 2
    y: placed ? place.y - parent.y : preferredY
    width: placed ? placedWidth : fullWidth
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
    NarrativePortraitView { id: rightSlot; x: parent.width - width - 70; y: leftSlot.y; width: 260; height: 260; opacity: 1 - leftSlot.opacity; onRight: true }  // qmllint disable signal
}
