import QtQuick
import Vz

// Any other action.
SlantButton { tone: Theme.panelLight }
