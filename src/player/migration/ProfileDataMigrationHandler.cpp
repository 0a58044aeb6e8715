/*
 * Holds the list of migration steps and runs it against the version of a save. A save at or above
 * the running version is left untouched. An older one passes through the steps in list order, each
 * deciding by its own version whether it applies, and is then stamped and saved.
 */
#include "player/migration/ProfileDataMigrationHandler.h"

#include "platform/device/Device.h"
#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "player/save/SaveDataManager.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

/// Energy took the place of advert tokens: their owners start with a full bar.
class MigrationAdTokenEnergy : public MigrationBase {
public:
    // A save stamped with exactly this version compares as equal and is skipped.
    std::string MigrationVersion() const override { return "1.0.10"; }
    void Migrate() override {
        PlayerProfile::Instance()->ModifyEnergy(shell::GameConfig::PlayerConfig().CapMaxEnergy, false, false);
    }
};

}  // namespace

ProfileDataMigrationHandler::ProfileDataMigrationHandler() {
    _migrations.push_back(std::make_unique<MigrationAdTokenEnergy>());
}

void ProfileDataMigrationHandler::RunMigrations(std::string latestGameVersion) {
    const std::string& running = platform::Device::Instance().ApplicationVersion();
    if (GameVersionComparer::Compare(latestGameVersion, running) >= 0) return;

    for (const auto& step : _migrations) step->TryToMigrate(latestGameVersion);
    // The stamp follows the steps and precedes the save, so both are written together. Without it
    // the save would still count as old and the steps would apply again.
    PlayerProfile::Instance()->SetLatestGameVersion(running);
    SaveDataManager::Instance()->Save();
}

}  // namespace player
