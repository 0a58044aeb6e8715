#pragma once

#include "building/catalogue/RoomData.h"
#include "building/layout/BuildingConfiguration.h"
#include "building/layout/UpgradeConfiguration.h"
#include "player/staff/StaffDojo.h"
#include "player/wallet/ECurrencyType.h"
#include "protocol/time/TimeSpan.h"
#include "tools/services/Singleton.h"

namespace building {

class BuildingHandler;
class RoomController;

/// Makes buildings and rooms from their templates, keeps the packaged catalogues and prices rushes.
/// A look-up that finds nothing gives null; making what the catalogues lack throws std::out_of_range.
class BuildingFactory : public engine::Component, public tools::Singleton<BuildingFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    BuildingFactory();

    BuildingHandler* InstanciateBuilding(const std::string& id, QQuickItem* parent) const;
    static RoomController* InstantiateRoomOfType(RoomType type, QQuickItem* parent);
    /// Puts the room's set below the 3D node `parent`, in place of the one shown until now.
    static void InstantiateRoomVisuals(player::StaffDojo dojo, RoomType type, const std::string& skinSuffix,
                                       QObject* parent);

    const BuildingConfiguration* GetBuildingConfig(const std::string& id) const;
    const UpgradeConfiguration* GetUpgradeConfig(BuildingCustomizableArea area, int level) const;
    static const RoomData* GetRoomConfiguration(RoomType type);
    static const std::vector<RoomData>& GetConfigurations();

    /// The price of skipping `timeLeft`: 0 once the time is over, -1 in a currency that buys no time.
    static int RushCost(protocol::TimeSpan timeLeft, player::ECurrencyType currency);

private:
    std::vector<BuildingConfiguration> _buildings;
    std::vector<UpgradeConfiguration> _upgrades;
};

}  // namespace building
