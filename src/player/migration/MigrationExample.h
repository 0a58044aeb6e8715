#pragma once

// Kept as the pattern for a new step; it is in no list of steps, so nothing runs it.

#include <spdlog/spdlog.h>

#include "player/migration/MigrationBase.h"

namespace player {

/// The pattern for a new step. To take effect, a step is listed in ProfileDataMigrationHandler.
class MigrationExample : public MigrationBase {
public:
    std::string MigrationVersion() const override { return "0.8"; }
    void Migrate() override { spdlog::info("Migration should happen here"); }
};

}  // namespace player
