import QtQuick
import Vz

// A price that has been struck out.
Heading {
    visible: text !== ""
    color: Theme.textDim

    Rectangle { anchors.centerIn: parent; width: parent.width + 12; height: 3; rotation: -8; antialiasing: true; color: Theme.bad }
}
