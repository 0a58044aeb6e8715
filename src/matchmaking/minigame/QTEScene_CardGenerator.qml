import QtQuick
import Vz

QTESceneController_CardGenerator {
    id: scene

    anchors.fill: parent
    canvas: look.canvas
    tallyScreen: look.tally

    MiniGameLook { id: look; game: scene; bonusKey: "QTE.Bonus.Generator"; onContinued: scene.ProcessReward() }
}
