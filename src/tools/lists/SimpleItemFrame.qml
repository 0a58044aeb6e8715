import QtQuick
import Vz

// The tile of a simple list item, with its selected, new and locked marks. Its children lie under the marks.
Panel {
    id: frame

    required property SimpleItem item
    default property alias content: body.data

    anchors.fill: parent
    tone: item.selected ? Theme.panelLight : Theme.panelDark
    highlighted: item.selected
    scale: item.down && !item.locked ? 0.96 : 1

    Item { id: body; anchors { fill: parent; margins: Theme.gapSmall } }
    Icon { anchors.centerIn: parent; visible: frame.item.locked; name: "lock"; size: 72 }
    Chip { x: 6; y: 10; visible: frame.item.isNew; textKey: "Common.New"; color: Theme.ember }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: 52; height: 52; radius: 26
        visible: frame.item.selected
        color: Theme.accent

        Icon { anchors.centerIn: parent; name: "check"; size: 34; tint: Theme.ink }
    }
}
