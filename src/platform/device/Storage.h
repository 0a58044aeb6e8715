#pragma once

#include <filesystem>

#include "engine/core/Event.h"

namespace platform {

/// Whether the device has room for the game's files, and takes them. Every write of a file says how it went, from
/// whatever thread; the main thread hears once when the device has filled up, and again only after it has found room
/// since.
class Storage {
public:
    /// Raised on the main thread when a write first fails for want of room.
    static inline engine::Event<> OnFull;
    /// Raised on the main thread when `IsSaving` changes.
    static inline engine::Event<> OnSavingChanged;

    /// A write has failed for want of room, and the device has not found any since.
    static bool IsFull();
    /// No write has failed for another reason, such as a folder made read-only, since the last that went through.
    static bool IsSaving();
    /// From any thread: `error` is 0 for a write that went through, or the system's error number.
    static void ReportWrite(const std::filesystem::path& file, int error);
    /// Whether the file system that holds `path` has room for the game's files to grow.
    static bool HasRoom(const std::filesystem::path& path);

    /// For tests, which cannot fill a disk: while set, every write of a file fails as on a full device.
    static void SimulateFull(bool full);
    /// For tests: while not 0, every write of a file fails with this error number.
    static void SimulateWriteError(int error);
    static int SimulatedWriteError();
};

}  // namespace platform
