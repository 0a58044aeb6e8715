import QtQuick
import Vz

// Any other action.
SlantButton { tone: "#4A5080" }
