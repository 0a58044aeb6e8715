/*
 * Sets up the profile as a save owner and holds its simplest settings, the dojo and the name
 * filter. A setter changes its field and then saves that field alone by name, so the string given
 * to PartialSave has to follow the field if it is renamed. The constructor leaves the room advert
 * timer until the backend data has loaded.
 */
#include "player/progress/VZProfile.h"

#include "fight/cards/CompleteCardState.h"
#include "player/staff/StaffState.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "shell/startup/SplashLoader.h"
#include "tools/text/DialogueManager.h"

namespace player {

VZProfile::VZProfile() : SaveOwner("Profile.VZProfile") {
    // Far in the future, so that no advert period is running, with room left to add the period's length.
    _timeCooldownStarted = protocol::DateTime::MaxValue().AddDays(-365);
    shell::SplashLoader::OnBackendDataLoaded.Subscribe(this, [this] { InitRoomAdTimer(); });
}

VZProfile::~VZProfile() = default;

void VZProfile::SetCurrentDojo(StaffDojo dojo) {
    _currentDojo = dojo;
    PartialSave("_currentDojo");
}

std::string VZProfile::CurrentDojoSensei() const {
    // Every value other than VantorZel, None and Both included, gives the second name.
    return _currentDojo == StaffDojo::VantorZel ? "Kestrel" : "Orwin";
}

std::string VZProfile::GetDojoName(StaffDojo dojo) {
    switch (dojo) {
        case StaffDojo::None: return tools::Text("Common.Current");
        case StaffDojo::VantorZel: return "Vantor Zel";
        case StaffDojo::SorelDo: return "Sorel Do";
        case StaffDojo::Both: return tools::Text("Common.Both");
    }
    // Reached by a value that no case names, which gets an empty name.
    return {};
}

void VZProfile::ToggleShowBadWords(bool toggle) {
    _showBadWords = toggle;
    PartialSave("_showBadWords");
}

}  // namespace player
