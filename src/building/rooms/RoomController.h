#pragma once

#include "building/assign/AssignStudentSceneModel.h"
#include "building/catalogue/RoomState.h"
#include "building/catalogue/RoomType.h"
#include "building/layout/WorldObject.h"
#include "building/rooms/RoomSpecificControl.h"
#include "building/rooms/RoomUIHandler.h"
#include "protocol/time/DateTime.h"
#include "tools/events/GameEvents.h"

namespace building {

class BuildingHandler;
struct RoomData;
struct RoomUpgradeConfiguration;

/// The life of one room slot: construction, work cycles, claims and upgrades. Every job is measured from the start time
/// in the saved record, so a room goes on while the game is closed. What differs by kind is in `RoomSpecificControl`.
class RoomController : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::RoomUIHandler* ui MEMBER _uiController REQUIRED)
    Q_PROPERTY(building::RoomSpecificControl* kind MEMBER roomSpecificControl REQUIRED)
    /// What the camera looks at, from the room's origin.
    Q_PROPERTY(QVector3D camPivot MEMBER _camPivot)
    Q_PROPERTY(QQuickItem* rushHighlight MEMBER _rushHighlight)
    /// The name of an `AudioID`.
    Q_PROPERTY(QString stinger MEMBER _roomStinger)
    Q_PROPERTY(float stingerColdown MEMBER _stingerColdown)

public:
    /// Catches up with the time away and starts the one-second tick.
    virtual void Init(std::shared_ptr<player::RoomSaveState> rss, BuildingHandler* handler);

    RoomState State() const;
    RoomType Type() const;
    const std::string& RoomID() const;
    const std::shared_ptr<player::RoomSaveState>& Record() const { return _rss; }
    const RoomUpgradeConfiguration& GetCurrentStat() const;
    /// Null at the top level.
    const RoomUpgradeConfiguration* GetNextLevelStat() const;
    QVector3D CamFocusPivot() const { return WorldPosition() + _camPivot; }

    /// The tick. `snap` makes the timer's bar jump to its value.
    virtual void CheckTimedJob(bool snap);
    void Save();
    /// Raises the event once the camera stands still and no room is being rebuilt.
    void CallRoomEvent(tools::GameEvents gameEvent, int amount = 1);

    // Students and their earnings
    Q_INVOKABLE void AddStaff();
    /// Those who leave are paid and freed, those who stay keep their items, and the cycle starts over.
    void AddStaffCallback(const Students& students);
    Q_INVOKABLE void Claim();

    // Construction
    void ReactToConstructionMode(bool edit);
    Q_INVOKABLE void OpenStore();
    void ConfirmationPopup(const RoomData& conf);
    /// False, with the player told, when the price cannot be paid.
    bool PayAndSetRoomType(const RoomData& conf);
    void SetRoomType(const RoomData& conf);

    // Rushing, upgrading and skins
    Q_INVOKABLE void Rush();
    void RushCallback();
    void Upgrade();
    void UpgradeCallback();
    Q_INVOKABLE void ClaimUpgrade();
    void AssignSkin();
    void AssignSkinCallback(const std::string& skinID);

    // Selection
    Q_INVOKABLE void SelectRoom();
    void DeselectRoom();
    void ManageRoomHighlight(bool state) { _uiController->Highlight(state); }
    Q_INVOKABLE void ManageHighlight(bool state);
    void PlayRoomStinger();

signals:
    /// The room has just been built, upgraded or restyled.
    void renewed();

protected:
    virtual bool HasTimedJob() const;
    virtual bool HasContextualMenu() const { return true; }
    /// Lifting the finger after dragging the view is no tap on the room.
    static bool FollowsCameraDrag();
    void ShowTimer(protocol::TimeSpan elapsed, protocol::TimeSpan total, bool snap);

    std::shared_ptr<player::RoomSaveState> _rss;

private:
    engine::Routine TickLoop();
    engine::Routine CallRoomEventRoutine(tools::GameEvents gameEvent, int amount);
    /// The length of the running construction, cycle or upgrade; nothing when none runs.
    std::optional<protocol::TimeSpan> JobLength() const;
    std::optional<protocol::TimeSpan> TimeLeft() const;
    void Enter(RoomState state);
    void ShowState();
    void LoadVisuals();

    void CheckCycles(bool snap);
    void AddWorkingCycles(int cycles, protocol::DateTime newJobStartingTime);
    void StartWorking();
    void StopWorking();
    bool HasEarnings() const;
    /// Pays the students what they made before they leave. `displayReward` shows it, where nothing else is under way.
    void ForceClaim(const StudentIDs& students, bool displayReward = false);
    void OnUpgradeCompleted();
    void ClaimUpgradeCallback();

    RoomUIHandler* _uiController = nullptr;
    RoomSpecificControl* roomSpecificControl = nullptr;
    QVector3D _camPivot{0, 1.35F, 0};
    QQuickItem* _rushHighlight = nullptr;
    QString _roomStinger = "GenericButton_Soft";
    float _stingerColdown = 5;

    BuildingHandler* _handler = nullptr;
    const RoomData* _config = nullptr;
    engine::RoutineHandle _inStingerColdown;
};

}  // namespace building
