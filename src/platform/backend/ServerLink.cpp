/*
 * Looks the run's link up on each call, keeping no pointer.
 */
#include "platform/backend/ServerLink.h"

#include "engine/core/PerRun.h"

namespace platform {

ServerLink& ServerLink::Instance() {
    return engine::PerRun<ServerLink>();
}

}  // namespace platform
