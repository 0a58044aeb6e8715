import QtQuick
import Vz

// A price that has been struck out.
Heading {
    visible: text !== ""
    outlined: true

    Rectangle { anchors.centerIn: parent; width: parent.width + 12; height: 5; rotation: -8; antialiasing: true; color: Theme.bad }
}
