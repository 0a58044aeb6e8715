/*
 * Moves a dojo's chapter from its first registration to completion and on to the next scene.
 * InitializeMissionSet picks the running chapter, and CheckMissionSetCompletion then records met
 * missions and sets WaitingForClaim once all are claimed. FinishMission turns that into Completed,
 * and OpenDojoSelection leads to the dojo choice or straight to the other dojo's building.
 * Progress is stored by chapter ID, apart from each dojo's chapter index, and the methods for the
 * running chapter rely on _currentMissionSet being set first.
 */
#include "progression/missions/MissionsManager.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "building/scene/BuildingSceneModel.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "progression/collection/CollectionUtilities.h"
#include "progression/missions/DojoChapter.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/config/GameConfig.h"
#include "tools/downloads/UIDownloadHandler.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

using ChapterState = MissionSetState::State;
using shell::GameConfig;

bool DojoChapter::IsConditionMet() const {
    return MissionsManager::Instance()->IsChapterComplete(Dojo, Chapter);
}

int MissionsManager::GetCurrentChapterIndex(StaffDojo dojo) const {
    return CollectionUtilities::TryGetValueWithDefaultReturn(_currentMissionSetIndex, dojo, 0);
}

const MissionSetData& MissionsManager::GetCurrentChapter(StaffDojo dojo) const {
    // The list may have been shortened since the index was saved.
    const int last = static_cast<int>(GameConfig::GetMissionSetList(dojo).size()) - 1;
    // With three chapters and a saved index of 5, this gives min(5, 2), the last chapter.
    return GameConfig::GetMissionSetData(dojo, std::min(GetCurrentChapterIndex(dojo), last));
}

// With three chapters, index 1 gives 2 < 3 and so true, while index 2 gives 3 < 3 and so false.
bool MissionsManager::AreMoreChapters(StaffDojo dojo) const {
    return GetCurrentChapterIndex(dojo) + 1 < std::ssize(GameConfig::GetMissionSetList(dojo));
}

const MissionSetData& MissionsManager::GetNextChapter(StaffDojo dojo) const {
    if (AreMoreChapters(dojo)) return GameConfig::GetMissionSetData(dojo, GetCurrentChapterIndex(dojo) + 1);
    spdlog::error("Can't get next chapter. You are in the last chapter of the current dojo.");
    return GetCurrentChapter(dojo);
}

void MissionsManager::SetNextChapter(StaffDojo dojo) {
    if (!AreMoreChapters(dojo)) return;
    ++_currentMissionSetIndex[dojo];
    PartialSave("_currentMissionSetIndex");
}

bool MissionsManager::IsInFirstChapter() const {
    return player::VZProfile::Instance()->CurrentDojo() == StaffDojo::VantorZel && !FirstChapterComplete();
}

bool MissionsManager::FirstChapterOnBothDojosComplete() const {
    return FirstChapterComplete() && GetCurrentChapterIndex(StaffDojo::SorelDo) > 0;
}

// An index outside the list counts as not complete. The answer comes from the chapter's own saved
// state, not from the dojo's current index.
bool MissionsManager::IsChapterComplete(StaffDojo dojo, int chapterIndex) const {
    const auto& chapters = GameConfig::GetMissionSetList(dojo);
    return chapterIndex >= 0 && chapterIndex < std::ssize(chapters) &&
           CheckMissionSetCompletion(chapters[chapterIndex].ID);
}

// A chapter in WaitingForClaim does not count yet; FinishMission has to run first.
bool MissionsManager::CheckMissionSetCompletion(const std::string& missionSetID) const {
    const MissionSetState* state = FindSaveState(missionSetID);
    return state && state->CurrentState == ChapterState::Completed;
}

// Claimed missions count as done too. With five missions, two completed and one claimed, current
// is 3, total is 5 and the result 0.6. An empty chapter gives 1, which avoids dividing zero by
// zero.
float MissionsManager::GetCurrentMissionSetProgression(StaffDojo dojo, float& current, float& total) const {
    const MissionSetData& chapter = GetCurrentChapter(dojo);
    const MissionSetState* state = FindSaveState(chapter.ID);
    const int done =
        state ? state->CountOf(MissionState::State::Completed) + state->CountOf(MissionState::State::Claimed) : 0;
    current = static_cast<float>(done);
    total = static_cast<float>(chapter.Missions.size());
    return chapter.Missions.empty() ? 1.0f : current / total;
}

const MissionSetState* MissionsManager::FindSaveState(const std::string& missionSetID) const {
    const auto found = _progression.find(missionSetID);
    return found == _progression.end() ? nullptr : &found->second;
}

const MissionSetState& MissionsManager::CurrentMissionSetSave() const {
    // One shared empty state lets callers skip a null test. Its UnStarted value also makes
    // FinishMission do nothing while no chapter is registered.
    static const MissionSetState none;
    const MissionSetState* state = _currentMissionSet ? FindSaveState(_currentMissionSet->ID) : nullptr;
    return state ? *state : none;
}

void MissionsManager::InitializeMissionSet(StaffDojo dojo) {
    const MissionSetData& chapter = GetCurrentChapter(dojo);
    _currentMissionSet = &chapter;
    // The insertion succeeds only for a chapter without saved progress, so coming back to a
    // chapter does not restart its statistics.
    if (_progression.try_emplace(chapter.ID, MissionSetState{.ID = chapter.ID}).second) {
        PartialSave("_progression");
        player::PlayerProfile::Instance()->StatisticsManager().OnNewChapterStart();
    }
    // Needs _currentMissionSet from above. Listeners may therefore get OnMissionSetUpdated before
    // OnMissionLoaded.
    CheckForUpdateMissionSet();
    OnMissionLoaded.Raise(chapter);
}

void MissionsManager::CheckForUpdateMissionSet() {
    if (CheckMissionSetCompletion()) OnMissionSetUpdated.Raise(*_currentMissionSet);
}

bool MissionsManager::CheckMissionSetCompletion() {
    if (!_currentMissionSet) return false;
    MissionSetState& chapter = RunningState();
    // Once a chapter gets this far its missions are no longer checked, and every further call just
    // answers true.
    if (chapter.CurrentState == ChapterState::WaitingForClaim || chapter.CurrentState == ChapterState::Completed) {
        return true;
    }

    bool allClaimed = true;
    for (const MissionData& mission : _currentMissionSet->Missions) {
        // States are keyed by the requirement's ID, so two missions with the same requirement ID
        // would share one state.
        MissionState& state = chapter.FindOrAdd(mission.Requirement.GetID());
        allClaimed = allClaimed && state.Claimed();
        if (mission.Requirement.CheckRequirement()) {
            if (state.NotDone()) PartialSave("_progression");  // It stays met, even if its measure falls again.
            // Leaves a claimed mission claimed, so a requirement that is still met cannot make it
            // claimable again.
            state.SetCompleted();
            OnMissionCompleted.Raise();
        }
    }
    if (!allClaimed) return false;

    // Despite its name, this state means that every mission is already claimed and only
    // FinishMission is left to do.
    chapter.CurrentState = ChapterState::WaitingForClaim;
    PartialSave("_progression");
    return true;
}

MissionState MissionsManager::GetMissionState(const MissionData& mission) const {
    const std::string id = mission.Requirement.GetID();
    const MissionState* state = CurrentMissionSetSave().Find(id);
    return state ? *state : MissionState{.ID = id};
}

// The saved state keeps a mission done after its measure falls, and the live check covers one that
// was met since the last update.
bool MissionsManager::IsMissionCompleted(const MissionData& mission) const {
    return !GetMissionState(mission).NotDone() || mission.Requirement.CheckRequirement();
}

// No required missions gives true. An ID that the running chapter does not contain gives false, so
// the mission stays locked.
bool MissionsManager::AreMissionRequiredComplete(const MissionData& mission) const {
    return std::ranges::all_of(mission.MissionsRequired, [this](const std::string& id) {
        const MissionData* required = _currentMissionSet ? _currentMissionSet->FindMission(id) : nullptr;
        return required && IsMissionCompleted(*required);
    });
}

int MissionsManager::GetTotalMissionsReadyToClaim() const {
    return CurrentMissionSetSave().CountOf(MissionState::State::Completed);
}

bool MissionsManager::ClaimMission(const MissionData& mission) {
    if (!_currentMissionSet) return false;
    MissionState* state = RunningState().Find(mission.Requirement.GetID());
    const bool ready = state && !state->Claimed() && IsMissionCompleted(mission);
    if (ready) {
        // Forced, because IsMissionCompleted may have passed on the live check while the saved
        // state is still NotDone, which an unforced claim would ignore.
        state->SetClaimed(true);
        PartialSave("_progression");
    }
    // Raised even when the claim was refused. The chapter's own state does not change here but at
    // the next CheckMissionSetCompletion.
    OnMissionSetUpdated.Raise(*_currentMissionSet);
    return ready;
}

void MissionsManager::FinishMission() {
    if (CurrentMissionSetSave().CurrentState != ChapterState::WaitingForClaim) {
        OpenDojoSelection();
        return;
    }
    // Cannot be null here: without a running chapter the state above is UnStarted, and the method
    // has already returned.
    const MissionSetData& chapter = *_currentMissionSet;
    // Has to come before the event, since OpenDojoSelection returns at once for any state but
    // Completed.
    RunningState().CurrentState = ChapterState::Completed;
    OnMissionFinished.Raise(chapter);
    tools::CallEvent(tools::GameEvents::OnMissionSetCompleted,
                     tools::MissionEventParams(chapter.ID).Finally([this] { OpenDojoSelection(); }));
    PartialSave("_progression");
    player::SaveDataManager::Instance()->Save();
    _prevMissionSet = &chapter;
}

void MissionsManager::OpenDojoSelection() {
    if (CurrentMissionSetSave().CurrentState != ChapterState::Completed) return;

    tools::TransitionManager::Instance()->DownloadHandler()->AskForDownload("RemoteContent", [this] {
        const StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
        // The popup needs a further chapter and a player past the tutorial. After the tutorial,
        // Vantor's index goes from 0 to 1 and Sorel's building opens. In a last chapter
        // SetNextChapter does nothing, and only the dojo changes.
        if (AreMoreChapters(dojo) && !IsInFirstChapter()) {
            tools::OpenPopup(tools::SceneIdentifier::SelectDojoPopUp, {}, {.queueOnWorking = true});
            return;
        }
        SetNextChapter(dojo);
        GoToBuilding();
    });
}

void MissionsManager::GoToBuilding() {
    player::VZProfile& profile = *player::VZProfile::Instance();
    // Switches the profile first, because the scene model below reads the new dojo from it.
    profile.SetCurrentDojo(profile.CurrentDojo() == StaffDojo::SorelDo ? StaffDojo::VantorZel : StaffDojo::SorelDo);

    building::BuildingSceneModel model;
    model.DojoToLoad = profile.CurrentDojo();
    tools::OpenMainScene(tools::SceneIdentifier::BuildingScene, model,
                         {.useTransitionAnimation = true, .queueOnWorking = true});
}

}  // namespace progression
