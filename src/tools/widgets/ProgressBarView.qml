import QtQuick
import Vz

ProgressBar {
    property alias tone: track.tone
    property alias label: track.label

    implicitWidth: track.implicitWidth
    implicitHeight: track.implicitHeight
    progressBar: track.fill
    progressLabel: track.label

    ProgressTrack { id: track; anchors.fill: parent }
}
