import QtQuick
import Vz

// What a list of players shows while it has no rows.
ListNotice {
    required property PlayerList list
    property string emptyKey: "Common.Empty"
    property string emptyIcon: "ranking"

    visible: list.look !== PlayerList.Filled
    loading: list.look === PlayerList.Loading
    icon: list.look === PlayerList.Failed ? "warning" : emptyIcon
    textKey: loading ? "Common.Loading" : list.look === PlayerList.Failed ? "Common.LoadFailed" : emptyKey
}
