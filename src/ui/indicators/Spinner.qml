import QtQuick
import Vz

// Says that something is on its way.
Item {
    id: spinner

    property color tone: Theme.accent

    implicitWidth: 110
    implicitHeight: 110
    RotationAnimation on rotation {
        from: 0; to: 360; duration: 1100
        loops: Animation.Infinite
        running: spinner.visible && stage.drawn
    }

    Repeater {
        model: 8

        Rectangle {
            x: (spinner.width - width) * (1 + Math.cos(index * Math.PI / 4)) / 2
            y: (spinner.height - height) * (1 + Math.sin(index * Math.PI / 4)) / 2
            width: spinner.width * 0.2; height: width; radius: width / 2
            color: spinner.tone
            opacity: (index + 1) / 8
        }
    }
}
