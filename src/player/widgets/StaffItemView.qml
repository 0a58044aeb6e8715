import QtQuick
import Vz

// The cell of the student grids. A tap assigns the student.
StaffItem {
    id: cell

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
        objectName: "student." + cell.staffID
        anchors.fill: parent
        onTapped: {
            cell.tapped()
            cell.Assign()
        }

        Rectangle {
            anchors { fill: parent; margins: -8 }
            radius: Theme.radius + 8
            color: cell.isCurrentRoomStaff ? Theme.lagoon : Theme.accent
            opacity: cell.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
        StaffUIPresenterView {
            id: card
            anchors.fill: parent
            silhouette: !cell.owned
            offersLevelUp: cell.showLevelUp
            onLevelUpTapped: cell.GoToLevelUp()
        }
        ShownPart {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 }
            visible: cell.selected

            Rectangle {
                width: 56; height: 56; radius: 28
                color: cell.isCurrentRoomStaff ? Theme.lagoon : Theme.accent

                Icon { anchors.centerIn: parent; name: "check"; size: 38; tint: Theme.ink }
            }
        }
        ShownPart {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -10 }
            visible: cell.isNew && !cell.selected

            NewTag { objectName: "new" }
        }
        GodBoxElement { force: true; godboxID: cell.staffID ? ["assign." + cell.staffID] : [] }
    }

    ShownPart {
        anchors { right: parent.right; top: parent.top; topMargin: 76; rightMargin: -4 }
        visible: cell.showActions && cell.owned

        Column {
            CornerAction { objectName: "deck." + cell.staffID; icon: "deck"; onTapped: cell.OpenStudentDeckScreen() }
            CornerAction {
                objectName: "skins." + cell.staffID
                visible: cell.hasSkins
                icon: "brush"
                onTapped: cell.OpenStudentSkinScreen()

                Badge { x: 52; y: 0; visible: cell.hasNewSkin }
            }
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
