#pragma once

#include <map>

#include "building/catalogue/RoomState.h"
#include "building/catalogue/RoomType.h"
#include "building/layout/BuildingCustomizableArea.h"
#include "building/layout/WorldObject.h"
#include "protocol/time/TimeSpan.h"

namespace player {
struct BuildingSaveState;
struct RoomSaveState;
}  // namespace player

namespace building {

class ExpansionFloorController;
class RoomController;
struct BuildingConfiguration;
struct FloorConfiguration;
struct UpgradeConfiguration;

/// One dojo's building, put together from its saved state: the shell, the rooms, and the floor on offer or going up.
/// When the number of floors changes, the scene replaces it with a new one.
class BuildingHandler : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    /// The dojo whose style the shell's pieces take.
    Q_PROPERTY(QString style MEMBER _style NOTIFY styleChanged REQUIRED)
    /// The areas that this building shows, by name.
    Q_PROPERTY(QStringList upgradeSlots MEMBER _upgradeSlots REQUIRED)
    /// The 3D node that holds the shell's pieces.
    Q_PROPERTY(QObject* floorHolder MEMBER _floorHolder REQUIRED)
    /// The world position of the first room.
    Q_PROPERTY(QVector3D roomsOrigin MEMBER _roomsOrigin REQUIRED)
    Q_PROPERTY(QQmlComponent* expansionPrefab MEMBER _expansionPrefab REQUIRED)
    Q_PROPERTY(int minRoomsPerFloor MEMBER _minRoomsPerFloor)
    Q_PROPERTY(int minAmountOfFloors MEMBER _minAmountOfFloors)
    Q_PROPERTY(float fixedRoomWidth MEMBER _fixedRoomWidth)
    Q_PROPERTY(float fixedRoomHeight MEMBER _fixedRoomHeight)

public:
    using Area = BuildingCustomizableArea;

    /// Lays the building out. Once only.
    void Init(const BuildingConfiguration& config);
    const BuildingConfiguration& Config() const { return *_config; }
    const player::BuildingSaveState& State() const { return *_bss; }

    // Rooms
    const std::vector<RoomController*>& Rooms() const { return _buildingRooms; }
    RoomController* GetRoomByID(const std::string& roomID) const;
    RoomController* GetFirstRoomInProduction() const;
    int CurrentRoomsAmountBuilt(RoomType type) const;
    bool IsBuildingBusy() const;
    void ReactToConstructionMode(bool edit);
    /// Replaces `room`, in the next frame, by one of the type that `rss` has under construction.
    void ConstructRoom(RoomController* room, std::shared_ptr<player::RoomSaveState> rss, RoomState toState);

    // Adding a floor
    void RoomExpansionPopup();
    void RoomExpansionCallback();
    /// Does nothing unless a floor is going up.
    void FinishExpansion();
    protocol::TimeSpan ExpansionTimeLeft() const;
    /// The elapsed share, from 0 to 1.
    float NormalizedExpansionTimeLeft() const;

    // The shell
    /// The installed piece of an area, or null.
    const UpgradeConfiguration* FindConf(Area area) const;
    void InstanciateUpgrade(const UpgradeConfiguration& conf, QVector3D position);
    /// The next level of every area that has one.
    std::vector<const UpgradeConfiguration*> GetUpgrades() const;
    /// Shows the pieces without installing them, and pans there.
    void PreviewUpgrade(const UpgradeConfiguration& conf);
    void RestoreUpgrade(Area area);
    void ReplaceUpgrade(const UpgradeConfiguration& conf);

signals:
    void styleChanged();

private:
    void LayOutFloor(int floor);
    std::shared_ptr<player::RoomSaveState> LoadSlot(int floor, int slot) const;
    RoomController* AddRoom(std::shared_ptr<player::RoomSaveState> rss, QVector3D position);
    void ReplaceRoom(RoomController* room, const std::shared_ptr<player::RoomSaveState>& rss, RoomState toState);
    void Save();

    const FloorConfiguration* FloorInForce() const;
    bool HasExpansion() const;
    bool OfferEarnedFloor();
    void ShowExpansion(float height);
    void RestartExpansionTimer();
    engine::Routine ExpansionCheck();

    int InstalledLevel(Area area) const;
    void PlaceInstalled(Area area, float height);
    QObject* MakePiece(const UpgradeConfiguration& conf, QVector3D position);
    /// Returns where the last piece stands, if the area has any.
    std::optional<QVector3D> SwapPieces(const UpgradeConfiguration& conf);

    QString _style;
    QStringList _upgradeSlots;
    QObject* _floorHolder = nullptr;
    QVector3D _roomsOrigin;
    QQmlComponent* _expansionPrefab = nullptr;
    int _minRoomsPerFloor = 4;
    int _minAmountOfFloors = 1;
    float _fixedRoomWidth = 5;
    float _fixedRoomHeight = 3.5F;

    const BuildingConfiguration* _config = nullptr;
    std::shared_ptr<player::BuildingSaveState> _bss;
    std::vector<RoomController*> _buildingRooms;
    std::map<Area, std::vector<QObject*>> _instancedUpgrades;
    ExpansionFloorController* _expansionInstance = nullptr;
    engine::RoutineHandle _expansionCheck;
};

}  // namespace building
