import QtQuick
import Vz

SeasonPassSceneController {}
