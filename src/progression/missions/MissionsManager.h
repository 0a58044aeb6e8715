#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/save/SaveOwner.h"
#include "player/staff/StaffDojo.h"
#include "progression/missions/MissionSetState.h"
#include "progression/missions/MissionsConfiguration.h"
#include "tools/services/Singleton.h"

namespace progression {

/// Keeps each dojo's place in its chapters, re-checks the running chapter after every statistic change, and performs
/// claims and the completion of a chapter.
class MissionsManager : public engine::Component, public tools::Singleton<MissionsManager>, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    using StaffDojo = player::StaffDojo;

    /// Raised for every met mission at every check, whether or not it has just changed.
    static inline engine::Event<> OnMissionCompleted;
    /// The player has completed the chapter.
    static inline engine::Event<const MissionSetData&> OnMissionFinished;
    static inline engine::Event<const MissionSetData&> OnMissionSetUpdated;
    static inline engine::Event<const MissionSetData&> OnMissionLoaded;

    MissionsManager() : SaveOwner("MissionSystem.MissionsManager") {}

    // Place in the chapters
    int GetCurrentChapterIndex(StaffDojo dojo) const;
    const MissionSetData& GetCurrentChapter(StaffDojo dojo) const;
    bool AreMoreChapters(StaffDojo dojo) const;
    /// In the last chapter, logs an error and gives that one.
    const MissionSetData& GetNextChapter(StaffDojo dojo) const;
    void SetNextChapter(StaffDojo dojo);
    /// Chapters cannot be skipped: this debug command changes nothing.
    void SetChapter(StaffDojo /*dojo*/, int /*chapter*/) {}
    /// The tutorial chapter: Vantor Zel's first, not Sorel Do's.
    bool IsInFirstChapter() const;
    bool FirstChapterComplete() const { return GetCurrentChapterIndex(StaffDojo::VantorZel) > 0; }
    bool FirstChapterOnBothDojosComplete() const;
    bool IsChapterComplete(StaffDojo dojo, int chapterIndex) const;
    /// Whether the chapter with this id is saved as completed.
    bool CheckMissionSetCompletion(const std::string& missionSetID) const;
    /// The share of the dojo's current chapter whose missions are done, and its two counts.
    float GetCurrentMissionSetProgression(StaffDojo dojo, float& current, float& total) const;

    // The running chapter
    /// Null until the home or building screen has registered a chapter.
    const MissionSetData* CurrentMissionSet() const { return _currentMissionSet; }
    /// An empty state until then.
    const MissionSetState& CurrentMissionSetSave() const;
    /// The chapter completed last in this run, or null.
    const MissionSetData* PrevMissionSet() const { return _prevMissionSet; }

    /// Makes the dojo's current chapter the running one. Met for the first time, it starts with empty statistics.
    void InitializeMissionSet(StaffDojo dojo);
    void CheckForUpdateMissionSet();
    /// Marks the missions that are met now; true once all have been claimed.
    bool CheckMissionSetCompletion();
    MissionState GetMissionState(const MissionData& mission) const;
    bool IsMissionCompleted(const MissionData& mission) const;
    bool AreMissionRequiredComplete(const MissionData& mission) const;
    int GetTotalMissionsReadyToClaim() const;
    /// Marks the mission claimed; granting its reward is the caller's job. False when it was not ready.
    bool ClaimMission(const MissionData& mission);
    /// Completes a chapter whose missions are all claimed and, after its closing story, moves on. On a chapter
    /// that is already completed it only repeats the move, which a quit may have cut short.
    void FinishMission();

private:
    const MissionSetState* FindSaveState(const std::string& missionSetID) const;
    MissionSetState& RunningState() { return _progression[_currentMissionSet->ID]; }
    void OpenDojoSelection();
    void GoToBuilding();

    // clang-format off
    std::map<std::string, MissionSetState> _progression;  SAVED(_progression);
    std::map<StaffDojo, int> _currentMissionSetIndex = {{StaffDojo::VantorZel, 0}, {StaffDojo::SorelDo, 0}};
    SAVED(_currentMissionSetIndex);
    // clang-format on

    const MissionSetData* _currentMissionSet = nullptr;
    const MissionSetData* _prevMissionSet = nullptr;
};

}  // namespace progression
