#pragma once

#include <string>

#include "player/backend/GameVersionComparer.h"

namespace player {

/// A change that saved games from before some version need, once.
class MigrationBase {
public:
    virtual ~MigrationBase() = default;

    /// The first version whose saves do not need the change.
    virtual std::string MigrationVersion() const = 0;
    virtual void Migrate() = 0;

    /// Whether the step ran.
    bool TryToMigrate(const std::string& latestGameVersion) {
        if (GameVersionComparer::Compare(latestGameVersion, MigrationVersion()) >= 0) return false;
        Migrate();
        return true;
    }
};

}  // namespace player
