#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/migration/MigrationBase.h"

namespace player {

class ProfileDataMigrationHandler {
public:
    ProfileDataMigrationHandler();

    /// Brings a save of an older version up to the running one, stamps it and writes it whole.
    void RunMigrations(std::string latestGameVersion);

private:
    std::vector<std::unique_ptr<MigrationBase>> _migrations;
};

}  // namespace player
