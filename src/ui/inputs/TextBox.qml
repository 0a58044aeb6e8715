import QtQuick
import Vz

// A line of text to type.
InputField {
    id: field

    property string placeholderKey
    property alias keyboardHints: input.inputMethodHints
    property bool secure: false

    placeholder: placeholderKey ? Texts.get(placeholderKey) : ""
    implicitWidth: 720
    implicitHeight: 104
    silent: true
    onPressed: if (interactable) input.forceActiveFocus()
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder || objectName

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ink
        border { color: input.activeFocus ? Theme.accent : Theme.line; width: 3 }
    }
    BodyText { anchors.fill: input; visible: field.text === ""; text: field.placeholder; color: Theme.textDim; opacity: 0.8 }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        text: field.text
        echoMode: field.secure ? TextInput.Password : TextInput.Normal
        readOnly: !field.interactable
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 256
        color: Theme.text
        selectionColor: Theme.lagoon
        font { family: Theme.textFont; pixelSize: 40; weight: Font.DemiBold }
        verticalAlignment: Text.AlignVCenter
        clip: true
        onTextEdited: field.text = text
        onAccepted: field.Submit()
    }
}
