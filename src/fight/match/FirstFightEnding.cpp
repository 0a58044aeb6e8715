/*
 * Leads the player from the very first fight through its story and the choice of a name to the
 * black screen. Both ways in raise the same event and go on when it finishes; they differ only in
 * whether a player who already has a name is asked again.
 */
#include "fight/match/FirstFightEnding.h"

#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "social/name/PlayerNamePopUpModel.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace fight {
namespace {

// The last scene of the ending, whose end takes the black screen home.
constexpr const char* kPrologue = "Story.Prologue";

// A player without a name carries a placeholder, so that is what is compared.
bool IsNamed() {
    return player::PlayFabManager::Instance()->DisplayName() != player::PlayFabManager::c_NonLoggedPlayerName();
}

// The back button is disabled before either popup opens. When a name is asked for, the name popup
// itself loads the black screen after the name is sent.
void ShowTheBlackScreen(bool unlessNamed) {
    tools::TransitionManager::SetEnableBackButton(false);
    if (unlessNamed && IsNamed()) {
        tools::OpenPopup(tools::SceneIdentifier::BlackScreenFTUE, {}, {.queueOnWorking = true});
        return;
    }
    social::PlayerNamePopUpModel model;
    model.loadSceneOnNameSent = tools::SceneIdentifier::BlackScreenFTUE;
    model.loadSceneMode = tools::LoadSceneMode::Additive;
    tools::OpenPopup(tools::SceneIdentifier::PlayerNamePopUp, std::move(model), {.queueOnWorking = true});
}

// The story of the bout, unless it has been seen; then the rest.
void TellTheEnding(bool unlessNamed) {
    tools::CallEvent(tools::GameEvents::OnFirstGameEnded,
                     tools::GeneralEventParams().Finally([unlessNamed] { ShowTheBlackScreen(unlessNamed); }));
}

}  // namespace

void TellTheFirstFightsEnding() {
    TellTheEnding(false);
}

void TellTheRestOfTheFirstFightsEnding() {
    TellTheEnding(true);
}

// The count is 1 only between the first scripted fight and the second. A prologue with no entry
// counts as unseen, just like one with a count of 0.
bool IsTheFirstFightsEndingUntold() {
    auto& profile = *player::PlayerProfile::Instance();
    const auto& seen = profile.TriggersCounter();
    const auto prologue = seen.find(kPrologue);
    return profile.PlayedFtueScenes() == 1 && (prologue == seen.end() || prologue->second == 0);
}

}  // namespace fight
