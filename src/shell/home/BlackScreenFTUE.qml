import QtQuick
import Vz

// The dark between a new player's first fight and the home screen. Entering it starts the prologue.
SceneController {
    Blocker {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: "black"
            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }
        }
    }
    SceneLoader { id: home; sceneToLoad: "MainAccessScene"; loadSceneMode: SceneLoader.Single; queueOnWorking: true }
    TriggerObject {
        trigger: ({
            Event: "OnNarrativeEnded",
            TriggerID: "LeaveBlackScreen",
            Parallel: true,
            Priority: 1000,
            AdditionalParams: { NarrativeID: "Story.Prologue" }
        })
        onTriggered: home.LoadScene()
    }
}
