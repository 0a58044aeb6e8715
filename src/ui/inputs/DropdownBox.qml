import QtQuick
import Vz

// Shows the chosen option. A tap opens all of them over the screen, named "<objectName>.<index>".
Dropdown {
    id: box

    implicitWidth: 340
    implicitHeight: 104
    onTapped: chooser.active = true
    Accessible.role: Accessible.ComboBox
    Accessible.name: caption.text || objectName

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.ink; border { color: Theme.line; width: 3 } }
    BodyText {
        id: caption
        anchors { fill: parent; leftMargin: 28; rightMargin: 72 }
        text: box.options[box.value] ?? ""
    }
    Icon { anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } name: "down"; size: 40 }

    Loader {
        id: chooser
        parent: active ? stage : box
        anchors.fill: parent
        z: 500
        active: false

        sourceComponent: Button {
            objectName: box.objectName + ".dismiss"
            silent: true
            onTapped: Qt.callLater(() => chooser.active = false)  // qmllint disable type

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            Panel {
                // A list that scrolls is widened by a gutter, so that its bar runs beside the last column, not over it.
                readonly property bool scrolls: grid.height + 2 * Theme.gap > parent.height - 2 * Theme.gapLarge

                anchors.centerIn: parent
                width: grid.width + 2 * Theme.gap + (scrolls ? 24 : 0)
                height: Math.min(grid.height + 2 * Theme.gap, parent.height - 2 * Theme.gapLarge)

                ScrollList {
                    anchors { fill: parent; margins: Theme.gap }
                    contentHeight: grid.height

                    Grid {
                        id: grid
                        columns: box.options.length > 16 ? 8 : 4
                        spacing: Theme.gapSmall

                        Repeater {
                            model: box.options

                            TapArea {
                                objectName: box.objectName + "." + index
                                width: grid.columns > 4 ? 190 : 300
                                height: Theme.touch
                                Accessible.name: modelData
                                onTapped: {
                                    box.value = index
                                    Qt.callLater(() => chooser.active = false)
                                }

                                Panel { anchors.fill: parent; tone: Theme.panelLight; highlighted: index === box.value }
                                BodyText { anchors.centerIn: parent; text: modelData }
                            }
                        }
                    }
                }
            }
        }
    }
}
