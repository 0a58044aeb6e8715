import QtQuick
import Vz

// The one action that matters on a screen.
SlantButton { tone: Theme.accent }
