#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "tools/pools/Pool.h"
#include "tools/services/Singleton.h"

namespace tools {

/// Holds one pool for each template key.
class PoolController : public engine::Component, public Singleton<PoolController> {
    Q_OBJECT

public:
    /// An existing pool is left as it is. A key that names no template is logged, and `OnSuccess` does not run.
    void InitializePool(const std::string& poolName, int size, PoolInflationType type,
                        const std::function<void(Pool&)>& OnSuccess = {});
    /// A missing pool is made with `autoCreate` copies; when that is 0, nothing happens.
    void GetObjectFromPool(const std::string& poolName, bool setActive, int autoCreate,
                           const std::function<void(QQuickItem*)>& OnSuccess);
    /// Ignores what did not come from a pool.
    void ReturnObjectToPool(QQuickItem* object);

private:
    std::map<std::string, Pool> _pools;
};

}  // namespace tools
