import QtQuick
import Vz

CodeInputSceneController {
    id: screen
    codeField: field

    PopupFrame {
        titleKey: "CodeInput.Title"
        panelHeight: 600
        tone: Theme.lagoon
        closeButton.interactable: !screen.processing
        onClosed: screen.OnBack()

        Row {
            id: intro
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Picture { width: 150; height: 150; key: "Goods.Gift" }
            BodyText { height: 150; textKey: "CodeInput.Desc" }
        }
        TextBox {
            id: field
            objectName: "code"
            anchors { horizontalCenter: parent.horizontalCenter; top: intro.bottom; topMargin: Theme.gap }
            width: 820
            interactable: !screen.processing
            onSubmitted: screen.SendCode()
        }
        PrimaryButton {
            id: send
            objectName: "send"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 400
            textKey: "CodeInput.Send"
            interactable: !screen.processing
            onTapped: screen.SendCode()
        }
        Spinner {
            anchors { left: send.right; leftMargin: Theme.gap; verticalCenter: send.verticalCenter }
            width: 72; height: 72
            visible: screen.processing
        }
    }
}
