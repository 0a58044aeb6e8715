/*
 * Looks up buildings, rooms and upgrades by key and instantiates their templates below a given
 * parent. Building and upgrade lists are read once at construction, while rooms and rush prices
 * come from the game's shared configuration, which is why those methods are static.
 */
#include "building/layout/BuildingFactory.h"

#include <cmath>

#include "building/catalogue/RoomsConfiguration.h"
#include "building/layout/BuildingHandler.h"
#include "building/rooms/RoomController.h"
#include "engine/assets/Assets.h"
#include "player/config/PlayerConfig.h"
#include "shell/config/GameConfig.h"

namespace building {
namespace {

const std::string& RoomKeyOf(RoomType type) {
    const RoomData* room = BuildingFactory::GetRoomConfiguration(type);
    // Turns a missing entry into an exception, so both callers can use the key without a check.
    if (!room) throw std::out_of_range(fmt::format("RoomsConfig has no room of the type {}", type));
    return room->id;
}

}  // namespace

BuildingFactory::BuildingFactory()
    : _buildings(engine::Assets::Read<std::vector<BuildingConfiguration>>("BuildingCatalogue")),
      _upgrades(engine::Assets::Read<std::vector<UpgradeConfiguration>>("RoomUpgrades")) {}

BuildingHandler* BuildingFactory::InstanciateBuilding(const std::string& id, QQuickItem* parent) const {
    const BuildingConfiguration* config = GetBuildingConfig(id);
    if (!config) throw std::out_of_range("BuildingCatalogue has no building " + id);
    return engine::Instantiate<BuildingHandler>(config->BuildingPrefab, parent);
}

RoomController* BuildingFactory::InstantiateRoomOfType(RoomType type, QQuickItem* parent) {
    return engine::Instantiate<RoomController>(RoomKeyOf(type), parent);
}

void BuildingFactory::InstantiateRoomVisuals(player::StaffDojo dojo, RoomType type, const std::string& skinSuffix,
                                             QObject* parent) {
    // A copy taken before the new set is added, so the loop at the end destroys the old children
    // and not the new one.
    const QObjectList shown = parent->children();
    const auto key = QString::fromStdString(fmt::format("{0}.{1}{2}", RoomKeyOf(type), dojo, skinSuffix));
    // The old set goes only after the new one exists; if it can't be made, the room keeps its
    // present look.
    if (!engine::InstantiateObject("PaintedModel", parent, {{"mesh", key}})) return;
    for (QObject* earlier : shown) engine::Destroy(earlier);
}

const BuildingConfiguration* BuildingFactory::GetBuildingConfig(const std::string& id) const {
    const auto found = std::ranges::find(_buildings, id, &BuildingConfiguration::BuildingID);
    // Points into the list filled by the constructor. Nothing here changes that list later, so the
    // pointer stays good as long as the factory lives.
    return found == _buildings.end() ? nullptr : &*found;
}

const UpgradeConfiguration* BuildingFactory::GetUpgradeConfig(BuildingCustomizableArea area, int level) const {
    const auto found = std::ranges::find_if(
        _upgrades, [&](const auto& upgrade) { return upgrade.UpgradeSlotType == area && upgrade.Level == level; });
    return found == _upgrades.end() ? nullptr : &*found;
}

const RoomData* BuildingFactory::GetRoomConfiguration(RoomType type) {
    return shell::GameConfig::RoomsConfig().OfType(type);
}

const std::vector<RoomData>& BuildingFactory::GetConfigurations() {
    return shell::GameConfig::RoomsConfig().RoomsList;
}

int BuildingFactory::RushCost(protocol::TimeSpan timeLeft, player::ECurrencyType currency) {
    const auto& config = shell::GameConfig::PlayerConfig();
    // Time already over counts as zero minutes, and any fraction of a unit is rounded up: 1.2
    // minutes at 2 per minute make 2.4 and cost 3.
    const auto priced = [minutes = std::max(static_cast<float>(timeLeft.TotalMinutes()), 0.0F)](float perMinute) {
        return static_cast<int>(std::ceil(perMinute * minutes));
    };
    switch (currency) {
        case player::ECurrencyType::eHard: return priced(config.RushCostPerMinuteHC);
        case player::ECurrencyType::eSoft: return priced(config.RushCostPerMinuteSC());
        case player::ECurrencyType::eEnergy: return priced(config.RushCostPerMinuteEnergy());
        // Callers must test for this before charging, as it is a marker and not a price.
        default: return -1;
    }
}

}  // namespace building
