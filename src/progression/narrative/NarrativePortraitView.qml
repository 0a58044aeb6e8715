import QtQuick
import Vz

NarrativePortrait {
    id: slot

    // The pictures face right, so one on the right is mirrored.
    property bool onRight: false

    presenter: picture
    outScreenX: (onRight ? 0.6 : -0.6) * width

    StudentPortrait {
        id: picture
        ownStudent: slot.character
        width: slot.width
        height: slot.height
        opacity: 0
        mirror: slot.onRight
        align: Qt.point(0.5, 1)
        transformOrigin: Item.Bottom
    }
}
