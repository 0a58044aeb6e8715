import QtQuick
import Vz

// Marks something that the player has not looked at yet.
Chip {
    implicitHeight: 44
    color: Theme.alert
    borderColor: Theme.ivory
    borderWidth: 2
    textKey: "Common.New"
    label.size: Theme.fontSmall
}
