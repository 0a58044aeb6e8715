#pragma once

#include "engine/core/PerRun.h"

namespace tools {

/// Holds one plain object, made on first access, for the whole run.
template <class T>
class InstanceEncapsulator {
public:
    static T* Instance() { return &engine::PerRun<T>(); }
};

}  // namespace tools
