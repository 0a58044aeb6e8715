import QtQuick
import Vz

MessagePopup {}
