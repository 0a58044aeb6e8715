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
    NewTag { x: 6; y: 10; visible: frame.item.isNew }
    ChosenMark { visible: frame.item.selected }
}
