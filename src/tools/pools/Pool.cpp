/*
 * Keeps hidden copies of one template on a stack and makes more before it runs out. A copy leaves
 * through GetNextAvailable and comes back through ReturnToPool, while its PoolObject child records
 * which pool it belongs to and whether it is waiting.
 */
#include "tools/pools/Pool.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"

namespace tools {

Pool::Pool(std::string poolName, QQuickItem* parent, int initialAmount, PoolInflationType type)
    : _poolName(std::move(poolName)), _inflationType(type), _container(new QQuickItem(parent)) {
    // The parameter has been moved from by now, so the body reads the member.
    _container->setObjectName(_poolName + " Pool");
    Grow(1 + std::max(initialAmount, 1));
}

void Pool::Grow(int amount) {
    for (int made = 0; made < amount; ++made) {
        // The mark must exist before Store, which writes to it.
        if (QQuickItem* copy = engine::Instantiate(_poolName, _container, {{"visible", false}})) {
            (new PoolObject(copy))->poolName = _poolName;
            Store(copy);
        }
    }
}

void Pool::Store(QQuickItem* copy) {
    copy->setVisible(false);
    copy->setObjectName(_poolName);
    engine::SetParent(copy, _container, false);
    PoolObject::Of(copy)->isPooled = true;
    _availableStack.emplace_back(copy);
}

QQuickItem* Pool::GetNextAvailable(bool setActive) {
    if (Available() < 2) {
        // Doubling adds as many as exist: with 1 waiting and 4 in use, 5 are added. The count in
        // use can fall below zero through repeated returns, hence the lower bound.
        Grow(_inflationType == PoolInflationType::Increment ? 1 : Available() + std::max(_objectsInUse, 0));
    }
    if (_availableStack.empty()) {
        return nullptr;
    }
    QQuickItem* copy = _availableStack.back();
    _availableStack.pop_back();
    if (copy) {
        ++_objectsInUse;
        PoolObject::Of(copy)->isPooled = false;
        copy->setVisible(setActive);
    }
    return copy;
}

void Pool::ReturnToPool(QQuickItem* copy) {
    const PoolObject* mark = PoolObject::Of(copy);
    if (!mark || mark->poolName != _poolName) {
        spdlog::error("[Pool] Trying to add object to incorrect pool {} {}", mark ? mark->poolName : "", _poolName);
        return;
    }
    --_objectsInUse;
    // Storing a waiting copy again would put it on the stack twice and hand it to two users.
    if (!mark->isPooled) {
        Store(copy);
    }
}

}  // namespace tools
