import QtQuick
import Vz

// What a list shows in place of rows: that it is empty, loading, or failed (icon "warning").
Column {
    property bool loading: false
    property alias icon: glyph.name
    property alias textKey: caption.textKey
    property alias label: caption

    anchors.centerIn: parent
    spacing: Theme.gap

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: parent.loading }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !parent.loading
        name: "search"
        size: 120
        tint: Theme.textDim
    }
    BodyText {
        id: caption
        width: 760
        textKey: parent.loading ? "Common.Loading" : "Common.Empty"
        color: Theme.textDim
        horizontalAlignment: Text.AlignHCenter
    }
}
