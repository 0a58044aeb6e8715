import QtQuick
import Vz

// A CollectionFilter with the look of a tab.
CollectionFilter {
    id: filter

    property alias textKey: look.textKey
    property alias icon: look.icon
    property bool marked: false

    implicitWidth: look.implicitWidth
    implicitHeight: Theme.touch
    Accessible.role: Accessible.PageTab
    Accessible.name: look.text

    TabPlate { id: look; chosen: filter.isOn }
    Badge { objectName: "newMark"; visible: filter.marked; y: 0 }
}
