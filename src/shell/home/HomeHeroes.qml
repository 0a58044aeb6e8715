import QtQuick
import Vz

// Three students of the current dojo, who stand at the foot of the screen and breathe.
Item {
    id: heroes

    property bool atSorelDo: false
    property real breath: 0

    component Hero: StudentPortrait {
        required property string student
        property real stature: 1
        property real shift: 0
        property real rise: 0

        x: (parent.width - width) / 2 + shift * parent.height
        y: parent.height - height + 16 * (1 - rise)
        width: height * 0.75
        height: parent.height * stature
        key: "staff_image_large_" + student
        ownStudent: student
    }

    Rays { anchors { centerIn: parent; verticalCenterOffset: -120 } width: 1300; tone: heroes.atSorelDo ? "#BFFFF4" : Theme.gold; opacity: 0.6 }
    Hero { student: heroes.atSorelDo ? "Naveen" : "Marisol"; stature: 0.88; shift: -0.235; rise: 1 - heroes.breath; tint: "#D4D0E0" }
    Hero { student: heroes.atSorelDo ? "Ilse" : "Rook"; stature: 0.88; shift: 0.235; rise: 1 - heroes.breath; tint: "#D4D0E0"; mirror: true }
    Hero { student: heroes.atSorelDo ? "Oksana" : "Tobiah"; rise: heroes.breath }
}
