import QtQuick
import Vz

// The look of a badge: hidden until its handler has something to tell.
Badge { visible: false }
