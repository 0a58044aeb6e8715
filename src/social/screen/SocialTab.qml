import QtQuick
import Vz

// A CollectionFilter with the look of a tab.
CollectionFilter {
    id: filter

    property alias textKey: look.textKey
    property alias icon: look.icon
    property bool marked: false

    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight
    Accessible.role: Accessible.PageTab
    Accessible.name: look.text

    TabToggle { id: look; anchors.fill: parent; enabled: false; isOn: filter.isOn; Accessible.ignored: true }
    Badge { objectName: "newMark"; visible: filter.marked; y: 0 }
}
