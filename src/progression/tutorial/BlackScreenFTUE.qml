import QtQuick
import Vz

// Hides the first fight while the prologue plays, and then leads home. A game stopped before the prologue has ended
// comes back here at its next start.
SceneController {
    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }

    Blocker { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.ink }
    SceneLoader { id: home; sceneToLoad: "MainAccessScene"; loadSceneMode: SceneLoader.Single; queueOnWorking: true }
    TriggerObject {
        trigger: ({
            Event: "OnNarrativeEnded",
            TriggerID: "LeaveBlackScreen",
            Parallel: true,
            AdditionalParams: { NarrativeID: "Story.Prologue" }
        })
        onTriggered: home.LoadScene()
    }
}
