/*
 * Fills the missions popup from the chapter held by its model and runs the claims made in it.
 * InitializeContent is the single place that rebuilds the rows, buttons and counters; it runs when
 * the scene opens and again after a claim. A claim passes from the row's OnClaim through
 * MissionClaim to GiveReward, and _isClaimingReward stays set all along, which holds off further
 * claims, going back and completing the chapter.
 */
#include "progression/missions_screen/MissionsSceneController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/missions_screen/MissionItem.h"
#include "shell/icons/UIRequirementIcons.h"
#include "shell/icons/UIRewardIcons.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace progression {

engine::Routine MissionsSceneController::InitializeScene() {
    const player::StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
    _dojo = QString::fromStdString(protocol::EnumName(dojo));
    // The chapter index counts from 0 and the text from 1, so index 0 reads as chapter 1.
    _chapterText = QString::fromStdString(
        tools::Text("Missions.Chapter", MissionsManager::Instance()->GetCurrentChapterIndex(dojo) + 1));
    _titleKey = QString::fromStdString(Chapter().TitleText);
    _flavorKey = QString::fromStdString(Chapter().FlavorText);
    InitializeContent();
    co_return;
}

void MissionsSceneController::PostInitialization() {
    tools::CallEvent(tools::GameEvents::OnMissionSetEnter, tools::MissionEventParams(Chapter().ID));
}

void MissionsSceneController::OnExit() {
    tools::CallEvent(tools::GameEvents::OnMissionSetExit, tools::MissionEventParams(Chapter().ID));
}

void MissionsSceneController::OnBack() {
    if (!_isClaimingReward) SceneController::OnBack();
}

void MissionsSceneController::Accept() {
    if (_isClaimingReward) return;
    Close();
    MissionsManager::Instance()->FinishMission();
}

// The outer loop goes by state, so within one state the missions keep the chapter's order: A not
// done, B completed, C claimed, D completed gives B, D, A, C. A mission whose required missions
// are incomplete is left out whatever its state. The pointers lead into the chapter's own list.
std::vector<const MissionData*> MissionsSceneController::VisibleMissions() const {
    using enum MissionState::State;
    const MissionsManager& manager = *MissionsManager::Instance();
    std::vector<const MissionData*> missions;
    for (const MissionState::State state : {Completed, NotDone, Claimed}) {
        for (const MissionData& mission : Chapter().Missions) {
            if (manager.GetMissionState(mission).CurrentState == state && manager.AreMissionRequiredComplete(mission)) {
                missions.push_back(&mission);
            }
        }
    }
    return missions;
}

void MissionsSceneController::InitializeContent() {
    MissionsManager& manager = *MissionsManager::Instance();
    const bool done = manager.CheckMissionSetCompletion();
    const bool hasNextChapter = manager.AreMoreChapters(player::VZProfile::Instance()->CurrentDojo());
    // Once the set is done, exactly one of the two shows: the button if a chapter follows, the
    // notice if not. Before that, neither does.
    _completeMissionBtn->SetActive(done && hasNextChapter);
    _comingSoonObj->setVisible(done && !hasNextChapter);

    // A claim rebuilds the list from inside a row's tap, so the old rows can only be hidden at once.
    for (QQuickItem* row : std::exchange(_items, {})) {
        row->setVisible(false);
        engine::Destroy(row);
    }
    bool anyRowReady = false;
    const shell::UIRequirementIcons requirementIcons;
    const shell::UIRewardIcons rewardIcons;
    const std::vector<const MissionData*> visible = VisibleMissions();
    // Five missions of which three have a row give 2.
    _hiddenCount = static_cast<int>(Chapter().Missions.size() - visible.size());
    for (const MissionData* mission : visible) {
        auto* row = engine::Instantiate<MissionItem>(_itemTemplate, _itemParent);
        row->Setup(*mission, requirementIcons, rewardIcons);
        row->OnClaim.Subscribe(this, &MissionsSceneController::MissionClaim);
        _items.push_back(row);
        anyRowReady = anyRowReady || manager.GetMissionState(*mission).Completed();
    }
    // In the first chapter the close button stays disabled while a reward waits to be claimed or
    // the chapter waits to be completed.
    _closeBtn->SetInteractable(!manager.IsInFirstChapter() || !(anyRowReady || done));

    // Counted as the home screen's dojo tile counts, so that the two never disagree.
    float met = 0;
    float total = 0;
    manager.GetCurrentMissionSetProgression(player::VZProfile::Instance()->CurrentDojo(), met, total);
    _metCount = static_cast<int>(met);
    _missionCount = static_cast<int>(total);
    emit changed();
}

void MissionsSceneController::MissionClaim(const MissionData& mission) {
    // Tests and sets the flag in one step, so a second tap is dropped while the first claim is
    // under way.
    if (std::exchange(_isClaimingReward, true)) return;
    tools::CallEvent(
        tools::GameEvents::OnMissionClaim,
        tools::MissionEventParams(Chapter().ID, mission.missionID).Finally(engine::Guard(this, [this, &mission] {
            GiveReward(mission);
        })));
}

// On success the flag outlives this call and is cleared only by the callback of the reward
// display; a refused claim clears it here, or the screen would stay locked.
void MissionsSceneController::GiveReward(const MissionData& mission) {
    if (MissionsManager::Instance()->ClaimMission(mission)) {
        RewardsBundle rewards = mission.Rewards;
        rewards.ProcessAndDisplayRewardBundle(
            true, engine::Guard(this, [this] {
                _isClaimingReward = false;
                InitializeContent();  // Cards that came from the backend meanwhile may have met another mission.
            }));
    } else {
        _isClaimingReward = false;
    }
    // Runs without waiting for the reward display, so that the row already shows its new state
    // behind it; after a success the callback rebuilds the list once more.
    InitializeContent();
}

}  // namespace progression
