import QtQuick
import Vz

// The fight's 3D picture, with the handler that directs it.
AnimationHandler {
    id: director

    property alias resolution: picture.resolution

    player1Controller: picture.player1Controller
    player2Controller: picture.player2Controller

    FightPicture { id: picture; handler: director }
}
