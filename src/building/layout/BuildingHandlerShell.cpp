// The pieces of a building's shell and their levels.

#include "building/camera/BuildingCameraHandler.h"
#include "building/layout/BuildingFactory.h"
#include "building/layout/BuildingHandler.h"
#include "building/scene/BuildingSceneController.h"
#include "engine/assets/Assets.h"
#include "player/state/BuildingSaveState.h"

namespace building {

// An area without an entry counts as level 0, so `GetUpgrades` looks for its level 1.
int BuildingHandler::InstalledLevel(Area area) const {
    const auto installed = _bss->Upgrades.find(area);
    return installed == _bss->Upgrades.end() ? 0 : installed->second;
}

const UpgradeConfiguration* BuildingHandler::FindConf(Area area) const {
    return BuildingFactory::Instance()->GetUpgradeConfig(area, InstalledLevel(area));
}

void BuildingHandler::PlaceInstalled(Area area, float height) {
    if (const UpgradeConfiguration* conf = FindConf(area)) {
        InstanciateUpgrade(*conf, {0, height, 0});
    } else {
        spdlog::error("RoomUpgrades has no {} of level {}", area, InstalledLevel(area));
    }
}

// Adds a piece to the area's list without removing those already there, so one area can have
// several pieces at different heights. It also records the level and saves.
void BuildingHandler::InstanciateUpgrade(const UpgradeConfiguration& conf, QVector3D position) {
    // An area that this building does not show gets neither a piece nor a saved level.
    if (!_upgradeSlots.contains(QString::fromStdString(protocol::EnumName(conf.UpgradeSlotType)))) return;
    _instancedUpgrades[conf.UpgradeSlotType].push_back(MakePiece(conf, position));
    _bss->Upgrades[conf.UpgradeSlotType] = conf.Level;
    Save();
}

QObject* BuildingHandler::MakePiece(const UpgradeConfiguration& conf, QVector3D position) {
    return engine::InstantiateObject(conf.UpgradePrefab, _floorHolder, {{"style", _style}, {"position", position}});
}

std::vector<const UpgradeConfiguration*> BuildingHandler::GetUpgrades() const {
    std::vector<const UpgradeConfiguration*> upgrades;
    for (const Area area : protocol::EnumValues<Area>()) {
        // Null means that the area has no level above the installed one, so it is left out.
        if (const auto* next = BuildingFactory::Instance()->GetUpgradeConfig(area, InstalledLevel(area) + 1)) {
            upgrades.push_back(next);
        }
    }
    return upgrades;
}

// Exchanges each piece of the area in place and touches no saved state, which lets a preview and a
// real upgrade share it.
std::optional<QVector3D> BuildingHandler::SwapPieces(const UpgradeConfiguration& conf) {
    std::optional<QVector3D> position;
    for (QObject*& piece : _instancedUpgrades[conf.UpgradeSlotType]) {
        position = piece->property("position").value<QVector3D>();
        // `piece` is a reference into the list, so the new object takes the old one's slot. It is
        // made before the old one is destroyed.
        engine::Destroy(std::exchange(piece, MakePiece(conf, *position)));
    }
    return position;
}

void BuildingHandler::PreviewUpgrade(const UpgradeConfiguration& conf) {
    if (const auto position = SwapPieces(conf)) BuildingSceneController::Instance()->Camera()->PanTo(*position);
}

// Undoes a preview: `PreviewUpgrade` leaves the saved level alone, so `FindConf` still gives the
// installed piece.
void BuildingHandler::RestoreUpgrade(Area area) {
    if (const UpgradeConfiguration* installed = FindConf(area)) SwapPieces(*installed);
}

void BuildingHandler::ReplaceUpgrade(const UpgradeConfiguration& conf) {
    // With no pieces to swap, the level is neither recorded nor saved.
    if (!SwapPieces(conf)) return;
    _bss->Upgrades[conf.UpgradeSlotType] = conf.Level;
    Save();
}

}  // namespace building
