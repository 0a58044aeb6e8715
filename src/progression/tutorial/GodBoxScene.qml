import QtQuick
import Vz

GodBoxSceneController {
    id: scene
    bgImage: background
    defaultPivot: pivot
    frontOverlay: anywhere
    godBoxElementHolder: marks
    markTemplate: GodBoxMarkView {}
    bigNarrativeContent: BigNarrativeContent {}
    smallNarrativeContent: SmallNarrativeContent {
        // On whichever side of the marks has more room.
        atTop: scene.markedArea.height === 0 || scene.markedArea.y > scene.height - scene.markedArea.bottom
        markedTop: scene.markedArea.height === 0 ? scene.height : scene.markedArea.y
    }

    Picture { id: background; anchors.fill: parent; fit: Picture.Cover; tint: "#d0d0d8" }
    Item { id: pivot; anchors.fill: parent }
    Item { id: marks; anchors.fill: parent }
    Button {
        id: anywhere
        objectName: "nextLine"
        anchors.fill: parent
        onTapped: scene.PlayNextStep()
        Accessible.role: Accessible.Button
        Accessible.name: Texts.get("Narrative.TapToContinue")
    }
}
