import QtQuick
import Vz

// The fighter pick, for the fight menu to embed. It needs a height of 480 or more.
AssignStudentSceneController {
    id: picker

    rowContainer: shelf.container
    rowTemplate: Component {
        StaffItemView {
            height: Math.min(picker.height - 60, 560)
            width: height * 0.68
            showActions: true
        }
    }

    StudentShelf { id: shelf; anchors.fill: parent; empty: picker.offered === 0 }
}
