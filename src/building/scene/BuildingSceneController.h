#pragma once

#include "building/scene/BuildingSceneModel.h"
#include "tools/events/GameTriggerBase.h"
#include "tools/scenes/SceneController.h"

Q_MOC_INCLUDE("building/camera/BuildingCameraHandler.h")
Q_MOC_INCLUDE("building/scene/ContextualMenu.h")
Q_MOC_INCLUDE("player/rewards/VZDailyRankingRewardChecker.h")

namespace player {
class VZDailyRankingRewardChecker;
}

namespace building {

class BuildingCameraHandler;
class BuildingHandler;
class ContextualMenu;
class RoomController;
struct RoomData;

/// The scene of one dojo's building: its entry, and the room that is selected.
class BuildingSceneController : public tools::SceneControllerOf<BuildingSceneModel>,
                                public tools::IFocusableSceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::BuildingCameraHandler* camera MEMBER _camera REQUIRED)
    Q_PROPERTY(QQuickItem* buildingHolder MEMBER _buildingHolder REQUIRED)
    Q_PROPERTY(building::ContextualMenu* contextualMenu MEMBER _contextualMenu REQUIRED)
    Q_PROPERTY(player::VZDailyRankingRewardChecker* rankingChecker MEMBER dailyRankingRewardChecker REQUIRED)

public:
    BuildingSceneController();

    /// Null while no building scene is open.
    static BuildingSceneController* Instance();

    BuildingCameraHandler* Camera() const { return _camera; }
    BuildingHandler* Building() const { return _instancedBuilding; }
    ContextualMenu* Menu() const { return _contextualMenu; }

    /// A room is being rebuilt.
    bool ProcessingChanges = false;
    /// Neither the camera nor a room is changing.
    bool IsStill() const;

    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnBack() override;
    void OnFocusEnter() override;
    void OnFocusLost() override;

    /// Replaces the building by one laid out from the saved state, as soon as no pop-up refers to its rooms.
    void LayOutAgain();
    void SetCameraOffset(float offset);

    void FocusCameraOnRoom(RoomController* room);
    /// Without `zoomOut` the camera stays where it is.
    Q_INVOKABLE void UnfocusCamera(bool zoomOut);
    bool IsRoomSelected(const RoomController* room) const;

    void ToggleConstructionMode(bool edit);
    void CancelEditMode() { ToggleConstructionMode(false); }
    void SelectBuildingForConstruction(const RoomData& kind);
    /// Offers to build, in `room`, the kind selected last.
    void ConfirmationPopup(RoomController* room);
    /// Starts a construction that takes its time.
    void SelectRoomForConstruction(RoomController* room, const RoomData& kind);

signals:
    /// The chapter's first visit: the scene shows itself off for a second.
    void establishingShotStarted();

private:
    void LayOut();
    engine::Routine LayOutWhenFree();
    void DeselectRoom();
    void SetUpEstablishingShot();
    engine::Routine EstablishingShot();
    void OnSceneLoaded();
    void OfferEntryScreens();
    engine::Routine AnnounceFocus();

    BuildingCameraHandler* _camera = nullptr;
    QQuickItem* _buildingHolder = nullptr;
    ContextualMenu* _contextualMenu = nullptr;

    BuildingHandler* _instancedBuilding = nullptr;
    QPointer<RoomController> _selectedRoom;
    const RoomData* _roomContruction = nullptr;
    tools::GameTriggerBase _establishingShotTrigger;
    player::VZDailyRankingRewardChecker* dailyRankingRewardChecker = nullptr;
    engine::RoutineHandle _layOut;
    engine::RoutineHandle _focus;
};

}  // namespace building
