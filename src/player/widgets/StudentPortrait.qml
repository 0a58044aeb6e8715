import QtQuick
import Vz

// A student's large portrait in the belt of the student's level, so that it agrees with the level badges, the rooms
// and the fights. The belt is a picture of its own, drawn white, which lies over the portrait in the belt's colour and
// moves, fades and dims with it; a portrait without one, such as a sensei's, keeps the belt that it is drawn with.
Picture {
    id: portrait

    // One of the player's own students, whose belt then follows the student's level. Otherwise the belt is given, in the
    // interface's colours (StaffUIPresenter.beltColor), or is the first level's.
    property string ownStudent: ""
    property color belt: ownStudent ? owned.colour : Belts.first()

    OwnedBelt { id: owned; staffID: portrait.ownStudent }
    Picture {
        objectName: "portraitBelt"
        anchors.fill: parent
        key: Belts.layerOf(portrait.key)
        visible: key !== ""
        tint: Qt.rgba(portrait.belt.r * portrait.tint.r, portrait.belt.g * portrait.tint.g, portrait.belt.b * portrait.tint.b, 1)
        greyed: portrait.greyed
        fit: portrait.fit
        align: portrait.align
        mirror: portrait.mirror
        radius: portrait.radius
    }
}
