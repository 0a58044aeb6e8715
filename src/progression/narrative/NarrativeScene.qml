import QtQuick
import Vz

NarrativeSceneController {
    id: scene
    bgImage: background
    defaultPivot: pivot
    bigNarrativeContent: BigNarrativeContent {}
    smallNarrativeContent: SmallNarrativeContent {}
    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ink, 0.6) }
    Picture { id: background; anchors.fill: parent; fit: Picture.Cover; tint: "#d0d0d8" }
    Item { id: pivot; anchors.fill: parent }
    Button {
        objectName: "nextLine"
        anchors.fill: parent
        onTapped: scene.PlayNextStep()
        Accessible.role: Accessible.Button
        Accessible.name: Texts.get("Narrative.TapToContinue")
    }
}
