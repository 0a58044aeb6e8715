import QtQuick
import Vz

RoomSkinScreen {}
