/*
 * Finds or creates the pool for a template key and passes requests on to it. Results reach the
 * caller through callbacks that run before the call returns, and a returned object finds its pool
 * by the name in its mark.
 */
#include "tools/pools/PoolController.h"

#include "engine/assets/Assets.h"

namespace tools {

void PoolController::InitializePool(const std::string& poolName, int size, PoolInflationType type,
                                    const std::function<void(Pool&)>& OnSuccess) {
    if (!engine::Assets::Has(engine::AssetKind::Template, poolName)) {
        spdlog::error("[Pool] Invalid template name for pooling: {}", poolName);
        return;
    }
    // For a known key nothing is built, and size and type are ignored. Map entries do not move, so
    // the reference holds when other pools are added.
    Pool& pool = _pools.try_emplace(poolName, poolName, this, size, type).first->second;
    if (OnSuccess) {
        OnSuccess(pool);
    }
}

void PoolController::GetObjectFromPool(const std::string& poolName, bool setActive, int autoCreate,
                                       const std::function<void(QQuickItem*)>& OnSuccess) {
    if (_pools.contains(poolName) || autoCreate > 0) {
        // With autoCreate 3, a new pool makes 4 copies and hands one out. The callback must be
        // set, and it receives null if the waiting copy was destroyed.
        InitializePool(poolName, autoCreate, PoolInflationType::Increment,
                       [&](Pool& pool) { OnSuccess(pool.GetNextAvailable(setActive)); });
    }
}

void PoolController::ReturnObjectToPool(QQuickItem* object) {
    if (const PoolObject* mark = object ? PoolObject::Of(object) : nullptr; mark && _pools.contains(mark->poolName)) {
        _pools.at(mark->poolName).ReturnToPool(object);
    }
}

}  // namespace tools
