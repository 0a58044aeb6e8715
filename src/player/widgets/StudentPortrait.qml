import QtQuick
import Vz

// A student's large portrait in the belt of the student's level, so that it agrees with the level badges, the rooms
// and the fights. The belt is a picture of its own, drawn white, which lies over the portrait in the belt's colour; a
// portrait without one, such as a sensei's, keeps the belt that it is drawn with.
Item {
    id: root

    // For a presenter that fills the portrait itself.
    readonly property alias picture: portrait
    property alias key: portrait.key
    // One of the player's own students, whose belt then follows the student's level. Otherwise the belt is given, in the
    // interface's colours (StaffUIPresenter.beltColor), or is the first level's.
    property string ownStudent: ""
    property color belt: ownStudent ? owned.colour : Belts.first()
    property alias tint: portrait.tint
    property alias greyed: portrait.greyed
    property alias fit: portrait.fit
    property alias align: portrait.align
    property alias mirror: portrait.mirror
    property alias radius: portrait.radius

    OwnedBelt { id: owned; staffID: root.ownStudent }
    Picture { id: portrait; anchors.fill: parent }
    Picture {
        objectName: "portraitBelt"
        anchors.fill: parent
        key: Belts.layerOf(portrait.key)
        visible: key !== ""
        tint: Qt.rgba(root.belt.r * portrait.tint.r, root.belt.g * portrait.tint.g, root.belt.b * portrait.tint.b, 1)
        greyed: portrait.greyed
        fit: portrait.fit
        align: portrait.align
        mirror: portrait.mirror
        radius: portrait.radius
    }
}
