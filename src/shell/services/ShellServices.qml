import QtQuick
import Vz

// The shell's share of the services bundle. Those with a look move to their own depth on the stage when they wake.
Item {
    TimeManager {}
    TransitionManagerView {}
    ParticlesPathFollower {}
    AudioManager {}
    BadWordFilter {}
    SafeAreaConfig {}
    ToolBindings {}
}
