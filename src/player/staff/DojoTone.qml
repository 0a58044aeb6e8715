pragma Singleton
import QtQuick
import Vz

// The colour of a dojo, from the kit's palette: SorelDo's is the lagoon, every other dojo's the ember.
QtObject {
    // `dojo` is a StaffDojo value or its name.
    function of(dojo) {
        return dojo === 2 || dojo === "SorelDo" ? Theme.lagoon : Theme.ember
    }
}
