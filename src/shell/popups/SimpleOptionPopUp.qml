import QtQuick
import Vz

MessagePopup { isQuestion: true }
