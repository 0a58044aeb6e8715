import QtQuick
import Vz

// A place behind a screen, which also keeps touches from the scenes under it.
Blocker {
    // Foundry, Lake, Harbour, Arena, Market, Study or Rooftops.
    property string place: "Harbour"
    // How much darker it is drawn, so that what lies on it reads.
    property real dim: 0.35
    property alias picture: picture

    anchors.fill: parent

    SceneFrame { hidesBelow: true }
    Picture {
        id: picture
        anchors.fill: parent
        key: "Backdrop." + parent.place
        fit: Picture.Cover
        tint: Qt.rgba(1 - parent.dim, 1 - parent.dim, 1 - 0.85 * parent.dim, 1)
    }
}
