import QtQuick
import Vz

QTESceneController_StaffTrainer {
    id: scene

    anchors.fill: parent
    canvas: look.canvas
    tallyScreen: look.tally

    MiniGameLook { id: look; game: scene; bonusKey: "QTE.Bonus.Trainer"; onContinued: lobby.GoBackToLobby() }
    BackToLobby { id: lobby }
}
