#pragma once

// Kept for a run that must save nothing; the game never picks this writer.

#include <spdlog/spdlog.h>

#include "player/save/IPersistanceWriter.h"

namespace player {

/// Stores nothing.
class FakeWriter : public IPersistanceWriter {
public:
    void WriteToPersistance(const ReflectionEntries&) override {}
    void Flush() override { spdlog::warn("This Writer is not actually saving the Progress!"); }
    void ReadFromPersistance(ReflectionEntries&) override {
        spdlog::warn("This Writer is not actually loading the Progress!");
    }
};

}  // namespace player
