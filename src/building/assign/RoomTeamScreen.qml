import QtQuick
import Vz

// Staffing a room: its places on top, the students below.
AssignStudentSceneController {
    id: screen

    property alias place: frame.place
    property alias aboutKey: about.textKey
    readonly property int portraitSlots: 3

    rowContainer: shelf.container
    rowTemplate: Component { StaffItemView { width: 280; showLevelUp: false } }
    studentsProgress: countdown
    topBanner: slots
    selectedParticles: sparks

    PathParticles { id: sparks; tint: Theme.gold }

    ScreenFrame {
        id: frame
        titleKey: "Assign.Title"
        dim: 0.5
        headerItems: CurrencyBarView { storeButtons: false }
        onBack: screen.Close()

        Panel {
            id: banner
            anchors { left: parent.left; right: parent.right; bottom: shelf.top; bottomMargin: Theme.gap }
            height: 340
            tone: Theme.panelDark

            Heading { x: 40; y: 24; size: 36; color: Theme.textDim; textKey: "Assign.Team" }
            Row {
                id: slots
                x: 40; y: 84
                spacing: Theme.gap

                Repeater {
                    model: Math.max(screen.staffCapacity, screen.portraitSlots)

                    TapArea {
                        id: slot

                        readonly property bool open: index < screen.staffCapacity
                        readonly property string portrait: screen.portraits[index] ?? ""

                        objectName: "slot." + index
                        width: 224; height: 224
                        interactable: portrait !== ""
                        opacity: open ? 1 : 0.4
                        onTapped: screen.RemoveStaff(index)

                        Panel { anchors.fill: parent; tone: slot.portrait ? Theme.panelLight : Theme.ink; highlighted: slot.portrait !== "" }
                        Icon { anchors.centerIn: parent; visible: !slot.portrait; name: slot.open ? "plus" : "lock"; size: 80; tint: Theme.line }
                        Picture {
                            anchors { fill: parent; margins: 6 }
                            radius: 13
                            key: slot.portrait
                            scale: key ? 1 : 0.4

                            Behavior on scale { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack } }
                        }
                        Rectangle {
                            x: slot.width - 42; y: -14; width: 56; height: 56; radius: 28
                            visible: slot.portrait !== ""
                            color: Theme.bad

                            Icon { anchors.centerIn: parent; name: "close"; size: 32; tint: Theme.ink }
                        }
                    }
                }
            }
            BodyText {
                id: about
                anchors { left: slots.right; right: confirm.left; margins: Theme.gapLarge; top: parent.top; bottom: parent.bottom }
                size: 32

                GodBoxElement { keptInSight: true }
            }
            TimerLabel {
                id: countdown
                anchors { horizontalCenter: confirm.horizontalCenter; bottom: confirm.top; bottomMargin: 84 }
                label: timeLeft

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall

                    Heading { size: 32; color: Theme.textDim; textKey: "Assign.NextReward" }
                    Heading { id: timeLeft; size: 32; capitals: false }
                }
            }
            PrimaryButton {
                id: confirm
                objectName: "confirm"
                anchors { right: parent.right; rightMargin: 40; verticalCenter: slots.verticalCenter }
                width: 440; height: 120
                textKey: "Common.Confirm"
                price { iconKey: "Currency.EN"; text: screen.energyNeeded }
                onTapped: screen.AssignStudents()

                GodBoxElement { godboxID: ["Assign.Confirm"] }
            }
        }
        StudentShelf {
            id: shelf
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 190 }
            height: 480
            empty: screen.offered === 0
        }
    }
}
