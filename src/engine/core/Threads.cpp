/*
 * Sets a negative expiry timeout, with which idle threads never expire.
 */
#include "engine/core/Threads.h"

#include <QThreadPool>

namespace engine {

void KeepThreads(QThreadPool& pool) {
    pool.setExpiryTimeout(-1);
}

}  // namespace engine
