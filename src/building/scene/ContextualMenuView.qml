import QtQuick
import Vz

// Slides up over the bottom of the screen.
ContextualMenu {
    id: menu

    property real raised: 0

    animator: slide

    Animator {
        id: slide

        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "RoomContextualMenuIn"; trigger: "Show"; length: 0.35
            Track { target: menu; property: "raised"; keys: [0, 0, 0.35, 1]; easing: Easing.OutCubic }
        }
        AnimatorState {
            name: "RoomContextualMenuOut"; trigger: "Hide"; length: 0.16
            Track { target: menu; property: "raised"; keys: [0, 1, 0.16, 0] }
        }
    }

    Blocker {
        objectName: "roomMenu"
        y: menu.height - (height + 50) * menu.raised + 50
        width: menu.width
        height: 204
        visible: menu.up

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.iron }
                GradientStop { position: 1; color: Theme.ink }
            }
        }
        Rectangle { width: parent.width; height: 5; color: Theme.accent }
        Heading {
            anchors { left: parent.left; right: actions.left; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            size: Theme.fontTitle
            text: menu.roomTitle
        }
        Row {
            id: actions
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            MenuAction { objectName: "info"; icon: "info"; textKey: "Room.Info"; onTapped: menu.OpenInfoPopUp() }
            MenuAction { objectName: "skin"; icon: "brush"; textKey: "Room.Skin"; onTapped: menu.AssignSkin() }
            MenuAction {
                objectName: "upgrade"; icon: "up"; textKey: "Room.Upgrade"; tone: Theme.good
                onTapped: menu.Upgrade()
                GodBoxElement { godboxID: ["Room.Upgrade"] }
            }
            MenuAction {
                objectName: "rush"; icon: "rush"; textKey: "Common.Rush"; tone: Theme.gem
                onTapped: menu.Rush()
                GodBoxElement { godboxID: ["Room.Rush"] }
            }
            MenuAction {
                objectName: "addStaff"; icon: "students"; textKey: "Room.AddStaff"; tone: Theme.accent
                onTapped: menu.AddStaff()
                GodBoxElement { godboxID: ["Room.AddStaff"] }
            }
        }
    }

    component MenuAction: TapArea {
        id: action

        property alias icon: glyph.name
        property alias textKey: caption.textKey
        property color tone: Theme.panelLight

        width: 220; height: 156

        Slant { anchors.fill: parent; lean: 0.1; color: action.tone; borderColor: Qt.lighter(action.tone, 1.3); borderWidth: 2 }
        Icon { id: glyph; x: (action.width - width) / 2 + 3; y: 18; size: 76; tint: caption.color }
        Heading { id: caption; x: (action.width - width) / 2 - 4; y: 102; size: 32; color: Theme.textOn(action.tone) }
    }
}
