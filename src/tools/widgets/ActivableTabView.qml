import QtQuick
import Vz

ActivableTab {
    id: tab

    property alias textKey: look.textKey
    property alias text: look.text
    property alias icon: look.icon
    property alias tone: look.tone

    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight
    Accessible.role: Accessible.PageTab
    Accessible.name: look.text || objectName

    // Lends its look; being disabled, it leaves touches to the tab.
    TabToggle { id: look; anchors.fill: parent; enabled: false; isOn: tab.isActive; scale: tab.down ? 0.95 : 1 }
}
