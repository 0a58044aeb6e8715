import QtQuick
import Vz

// The left part of a player's row: avatar, name and flag, with a second line for the row to fill.
Item {
    id: identity

    property alias face: face
    property alias name: name
    property alias flag: flag
    property alias detail: detail

    AvatarView { id: face; anchors.verticalCenter: parent.verticalCenter; width: 108 }
    Column {
        anchors { left: face.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }

        Row {
            spacing: Theme.gapSmall

            Heading { id: name; width: Math.min(implicitWidth, identity.width - 220); size: 44; minimumPixelSize: Theme.fontSmall; capitals: false; elide: Text.ElideRight }
            Picture { id: flag; anchors.verticalCenter: parent.verticalCenter; width: 54; height: 36; radius: 4 }
        }
        BodyText { id: detail; visible: text !== ""; size: Theme.fontSmall; color: Theme.textDim }
    }
}
