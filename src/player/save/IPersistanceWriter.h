#pragma once

#include "player/save/ReflectionEntry.h"

namespace player {

/// Where saved fields are stored and read back from.
class IPersistanceWriter {
public:
    virtual ~IPersistanceWriter() = default;

    virtual void WriteToPersistance(const ReflectionEntries& entries) = 0;
    /// Pushes what is stored to its final place now.
    virtual void Flush() = 0;
    /// Reads values into the entries; may remove those it has no value for.
    virtual void ReadFromPersistance(ReflectionEntries& entries) = 0;
    /// Follows the writes of one frame, or of one full save.
    virtual void EndBatch() {}
    /// The game is ending: push what is stored to its final place, as quickly as may be.
    virtual void FlushBeforeQuit() { Flush(); }
    /// Whether what FlushBeforeQuit began is still under way.
    virtual bool IsFlushing() const { return false; }
};

}  // namespace player
