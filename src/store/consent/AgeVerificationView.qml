import QtQuick
import Vz

AgeVerification {
    id: gate

    anchors.fill: parent

    PopupFrame {
        visible: gate.asking
        titleKey: "AgeVerification_Title"
        closable: false
        scrim: "transparent"
        panelWidth: 1200
        panelHeight: 600

        BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; textKey: "AgeVerification_Hint" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            spacing: Theme.gap

            DropdownBox { id: day; objectName: "day"; width: 280; options: gate.days }
            DropdownBox { id: month; objectName: "month"; width: 400; options: gate.months }
            DropdownBox { id: year; objectName: "year"; options: gate.years }
        }
        BodyText {
            objectName: "invalidData"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
            visible: gate.invalidData
            color: Theme.gold
            textKey: "AgeVerification_InvalidData"
        }
        PrimaryButton {
            objectName: "confirmAge"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            textKey: "AgeVerification_Confirm"
            onTapped: gate.VerifyAge(year.value, month.value, day.value)
        }
    }

    PopupFrame {
        visible: gate.invalidAge
        titleKey: "AgeVerification_InvalidAgeTitle"
        closable: false
        panelHeight: 440

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 140; name: "lock"; tint: Theme.gold }
        BodyText {
            objectName: "invalidAge"
            anchors { fill: parent; topMargin: 150 }
            horizontalAlignment: Text.AlignHCenter
            size: 40
            textKey: "AgeVerification_InvalidAge"
        }
    }
}
