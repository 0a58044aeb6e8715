#pragma once

class QThreadPool;

namespace engine {

/// Keeps the pool's threads for the run. One that has waited a while would otherwise end, and the next task that the
/// game's thread starts would make it again, in the middle of a frame.
void KeepThreads(QThreadPool& pool);

}  // namespace engine
