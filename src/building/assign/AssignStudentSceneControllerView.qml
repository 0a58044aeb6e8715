import QtQuick
import Vz

// The fighter pick, for the fight menu to embed. It needs a height of 640 or more.
AssignStudentSceneController {
    id: picker

    rowContainer: shelf.container
    rowTemplate: Component {
        StaffItemView {
            height: Math.min(shelf.height - 40, 560)
            width: height * 0.68
            showActions: true
        }
    }

    // The students stand low, on the arena's floor, which leaves room above them for a line of the tutorial.
    StudentShelf { id: shelf; anchors { fill: parent; topMargin: 160 } empty: picker.offered === 0 }
}
