/*
 * Deletes, moves and finds items, and calls their methods by name. Destroy and Post only fill the
 * queues of the run's Deferred; RunPosted and DestroyDoomed empty them, so code that is still
 * running keeps its objects. DestroyImmediate does the actual work: it retires components first,
 * while their hooks can still use the tree, then marks the QML data, then deletes.
 */
#include "engine/core/Objects.h"

#include <QtQuick/private/qquickitem_p.h>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"

namespace engine {
namespace {

Routine DestroyAfter(QObject* object, float seconds) {
    co_await Seconds(seconds);
    // Joins the queue like any other object, so it is not deleted inside its own routine.
    Destroy(object);
}

bool InvokeByName(QObject* receiver, const char* name, QVariant argument) {
    const QMetaObject* type = receiver->metaObject();
    // Goes from the last method back, because a type's own methods follow those of its bases and
    // must be found first.
    for (int index = type->methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type->method(index);
        if (method.name() != name) continue;
        if (method.parameterCount() == 0) return method.invoke(receiver);
        // Without an argument only a method without parameters fits. The search goes on, as
        // another of the same name may fit.
        if (method.parameterCount() > 1 || !argument.isValid()) continue;
        const QMetaType wanted = method.parameterMetaType(0);
        if (wanted == QMetaType::fromType<QVariant>()) return method.invoke(receiver, Q_ARG(QVariant, argument));
        // Converts in place. `argument` is a copy, so the caller's value stays as it was for the
        // next receiver.
        if (argument.convert(wanted)) return method.invoke(receiver, QGenericArgument(wanted.name(), argument.data()));
    }
    return false;
}

}  // namespace

void Destroy(QObject* object) {
    if (object) PerRun<Deferred>()._doomed.emplace_back(object);
}

void Destroy(QObject* object, float delaySeconds) {
    if (object) StartRoutine(object, DestroyAfter(object, delaySeconds));
}

void DestroyImmediate(QObject* object) {
    const QPointer doomed(object);
    if (auto* item = qobject_cast<QQuickItem*>(object)) PerRun<Components>().Retire(item);
    // A hook run by Retire may have deleted the object already.
    if (!doomed) return;
    // Otherwise the bindings of what is below it would run against a half-deleted tree.
    QQmlData::markAsDeleted(doomed);
    // What a Repeater has made lies below it as an item only.
    ForEachItem(qobject_cast<QQuickItem*>(doomed), [](QQuickItem* item) {
        // An item with a QObject parent is passed over, as the marking goes down through QObject
        // children by itself.
        if (!item->parent()) QQmlData::markAsDeleted(item);
    });
    delete doomed.data();
}

void DestroyChildren(QQuickItem* parent) {
    for (QQuickItem* child : parent->childItems()) Destroy(child);
}

bool IsActiveSelf(const QQuickItem* item) {
    // isVisible() would also be false for a hidden ancestor, so the item's own flag is read from
    // Qt's private data.
    return QQuickItemPrivate::get(item)->explicitVisible;
}

void SetParent(QQuickItem* item, QQuickItem* parent, bool keepPosition) {
    // Measured in the new parent's space before and after, so the difference can be added to the
    // position. A centre at 50 before and 10 after moves the item by 40.
    const QPointF centre = CentreOf(item, parent);
    // The QObject parent owns the item and the parent item places and draws it, so both must
    // change together.
    item->setParent(parent);
    item->setParentItem(parent);
    if (keepPosition) item->setPosition(item->position() + centre - CentreOf(item, parent));
}

int SiblingIndex(const QQuickItem* item) {
    return item->parentItem() ? static_cast<int>(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetSiblingIndex(QQuickItem* item, int index) {
    if (!item->parentItem()) return;
    auto others = item->parentItem()->childItems();
    // The index counts without the item itself. Moving A of A, B, C to 1 puts it before C, giving
    // B, A, C.
    others.removeOne(item);
    if (others.isEmpty()) return;
    // A negative index means the front, one past the end the back.
    index < others.size() ? item->stackBefore(others[std::max(index, 0)]) : item->stackAfter(others.last());
}

void SetAsFirstSibling(QQuickItem* item) {
    SetSiblingIndex(item, 0);
}

void SetAsLastSibling(QQuickItem* item) {
    SetSiblingIndex(item, std::numeric_limits<int>::max());
}

QPointF CentreOf(const QQuickItem* item, const QQuickItem* space) {
    return item->mapToItem(space ? space : Stage::Root(), QPointF(item->width(), item->height()) / 2);
}

QPointF PositionOver(const QQuickItem* item, const QQuickItem* target) {
    // Only works out the position and moves nothing. An item at 10 with its centre at 20, over a
    // target centred at 100, belongs at 90.
    return item->position() + CentreOf(target, item->parentItem()) - CentreOf(item, item->parentItem());
}

bool SendMessageUpwards(QQuickItem* from, const char* method, const QVariant& argument) {
    bool received = false;
    // Every ancestor with a fitting method is called, not just the nearest. If a call deletes the
    // item, the pointer turns null and the climb ends there.
    for (QPointer item = from; item; item = item ? item->parentItem() : nullptr) {
        received |= InvokeByName(item, method, argument);
    }
    return received;
}

void Post(const QObject* owner, std::function<void()> action) {
    // With an owner the action is dropped once that is deleted; without one it runs regardless.
    PerRun<Deferred>()._posted.push_back(owner ? Guard(owner, std::move(action)) : std::move(action));
}

void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    if (!root) return;
    visit(root);
    // `visit` must not delete items: the list of children being walked holds plain pointers.
    for (QQuickItem* child : root->childItems()) ForEachItem(child, visit);
}

QQuickItem* FindByName(QQuickItem* root, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), std::ssize(name));
    QQuickItem* found = nullptr;
    ForEachItem(root, [&](QQuickItem* item) {
        // Parents are visited before children, so the first match in that order wins, and `root`
        // itself can be it.
        if (!found && item->objectName() == wanted) found = item;
    });
    return found;
}

void Deferred::RunPosted() {
    // The queue is taken out first, so an action posted by one of these waits for the next call.
    for (const auto& action : std::exchange(_posted, {})) action();
}

void Deferred::DestroyDoomed() {
    // Unlike posted actions, objects doomed by a hook during this pass are deleted in the same
    // call.
    while (!_doomed.empty()) {
        for (const auto& object : std::exchange(_doomed, {})) DestroyImmediate(object);
    }
}

}  // namespace engine
