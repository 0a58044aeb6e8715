import QtQuick
import Vz

// A tab or a filter. Give those that belong together one ToggleGroup.
Toggle {
    id: tab

    property alias textKey: plate.textKey
    property alias text: plate.text
    property alias label: plate.label
    property alias icon: plate.icon
    property alias tone: plate.tone

    implicitWidth: plate.implicitWidth
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5
    Accessible.role: Accessible.PageTab
    Accessible.name: plate.text || objectName

    TabPlate { id: plate; chosen: tab.isOn; scale: tab.down ? 0.95 : 1 }
}
