import QtQuick
import Vz

// The fight's 3D picture, with the handler that directs it.
AnimationHandler {
    id: director

    property alias resolution: picture.resolution
    // While set, the picture stands as it was last drawn.
    property alias still: lastDrawing.wanted

    player1Controller: picture.player1Controller
    player2Controller: picture.player2Controller

    FightPicture { id: picture; handler: director; visible: !lastDrawing.shown }
    SceneStill { id: lastDrawing; view: picture }
}
