import QtQuick
import Vz

// The cell of the student grids. A tap assigns the student.
StaffItem {
    id: item

    // Adds the deck and skin buttons, for a screen that answers their messages.
    property bool showActions: false
    property bool showLevelUp: true
    property alias selectButton: select

    // Also for a student who is not owned, and so cannot be assigned.
    signal tapped()

    implicitWidth: 300
    implicitHeight: 420
    presenter: card

    TapArea {
        id: select
        objectName: "student." + item.staffID
        anchors.fill: parent
        onTapped: {
            item.tapped()
            item.Assign()
        }

        Rectangle {
            anchors { fill: parent; margins: -8 }
            radius: Theme.radius + 8
            color: item.isCurrentRoomStaff ? Theme.lagoon : Theme.accent
            opacity: item.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
        StaffUIPresenterView {
            id: card
            anchors.fill: parent
            silhouette: !item.owned
            offersLevelUp: item.showLevelUp
            onLevelUpTapped: item.GoToLevelUp()
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 }
            width: 56; height: 56; radius: 28
            visible: item.selected
            color: item.isCurrentRoomStaff ? Theme.lagoon : Theme.accent

            Icon { anchors.centerIn: parent; name: "check"; size: 38; tint: Theme.ink }
        }
        NewTag {
            objectName: "new"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 }
            visible: item.isNew && !item.selected
        }
        GodBoxElement { force: true; godboxID: item.staffID ? ["assign." + item.staffID] : [] }
    }

    Column {
        anchors { right: parent.right; top: parent.top; topMargin: 76; rightMargin: -4 }
        visible: item.showActions && item.owned

        CornerAction { objectName: "deck." + item.staffID; icon: "deck"; onTapped: item.OpenStudentDeckScreen() }
        CornerAction {
            objectName: "skins." + item.staffID
            visible: item.hasSkins
            icon: "brush"
            onTapped: item.OpenStudentSkinScreen()

            Badge { x: 52; y: 0; visible: item.hasNewSkin }
        }
    }

    // A whole touch target whose disc leaves the portrait in view.
    component CornerAction: TapArea {
        property alias icon: glyph.name

        width: Theme.touch; height: Theme.touch

        Panel { anchors { fill: parent; margins: 14 } radius: height / 2; tone: Theme.panelDark }
        Icon { id: glyph; anchors.centerIn: parent; size: 40 }
    }
}
