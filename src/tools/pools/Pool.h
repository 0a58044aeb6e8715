#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

namespace tools {

enum class PoolInflationType { Increment = 0, Double = 1 };

/// The mark that every pooled copy carries as a child.
class PoolObject : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    static PoolObject* Of(const QObject* copy) { return copy->findChild<PoolObject*>({}, Qt::FindDirectChildrenOnly); }

    std::string poolName;
    bool isPooled = false;
};

/// Ready-made, hidden copies of the template whose key is the pool's name. One always stays behind.
class Pool {
public:
    Pool(std::string poolName, QQuickItem* parent, int initialAmount, PoolInflationType type);

    /// Null when the copy was destroyed while it waited.
    QQuickItem* GetNextAvailable(bool setActive);
    /// A copy that is returned twice is stored once, and counted twice.
    void ReturnToPool(QQuickItem* copy);

    int Available() const { return static_cast<int>(_availableStack.size()); }
    int ObjectsInUse() const { return _objectsInUse; }

private:
    void Grow(int amount);
    void Store(QQuickItem* copy);

    std::string _poolName;
    PoolInflationType _inflationType;
    QQuickItem* _container;
    std::vector<QPointer<QQuickItem>> _availableStack;
    int _objectsInUse = 0;
};

}  // namespace tools
