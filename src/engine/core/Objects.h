#pragma once

#include <QQuickItem>
#include <QVariant>
#include <functional>
#include <string_view>
#include <vector>

/// Operations on the tree of items.
namespace engine {

/// Destroys `object` and everything below it at the end of the frame. Null is ignored.
void Destroy(QObject* object);
void Destroy(QObject* object, float delaySeconds);
/// Never from inside one of the object's own handlers.
void DestroyImmediate(QObject* object);
void DestroyChildren(QQuickItem* parent);

bool IsActiveSelf(const QQuickItem* item);

/// Moves `item` below `parent`, which then owns it, as its last child. It stays where it is on screen unless told not
/// to.
void SetParent(QQuickItem* item, QQuickItem* parent, bool keepPosition = true);
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);
void SetAsFirstSibling(QQuickItem* item);
void SetAsLastSibling(QQuickItem* item);

/// The centre of `item` in the coordinates of `space`; of the stage when that is null.
QPointF CentreOf(const QQuickItem* item, const QQuickItem* space = nullptr);
/// The position that would put the centre of `item` on the centre of `target`.
QPointF PositionOver(const QQuickItem* item, const QQuickItem* target);

/// Calls the invokable `method` on `from` and on each of its ancestors that has one of that name, with `argument` when
/// that is valid. Returns whether any had.
bool SendMessageUpwards(QQuickItem* from, const char* method, const QVariant& argument = {});

/// Runs `action` at the start of the next frame, in the order of posting, unless `owner` has been deleted by then.
/// This is how a service answers. A null owner means always.
void Post(const QObject* owner, std::function<void()> action);

/// Visits `root` and the items below it, parents first.
void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

/// `root` and the items below it that are a T, active or not.
template <class T>
std::vector<T*> FindAllInChildren(QQuickItem* root) {
    std::vector<T*> found;
    ForEachItem(root, [&found](QQuickItem* item) {
        if (T* match = dynamic_cast<T*>(item)) found.push_back(match);
    });
    return found;
}

template <class T>
T* FindInChildren(QQuickItem* root) {
    const auto found = FindAllInChildren<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// `item` or its nearest ancestor that is a T.
template <class T>
T* FindInParents(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* match = dynamic_cast<T*>(item)) return match;
    }
    return nullptr;
}

/// The first item at or below `root` with this `objectName`.
QQuickItem* FindByName(QQuickItem* root, std::string_view name);

/// What Post and Destroy have put off. The frame loop drives it.
class Deferred {
public:
    void RunPosted();
    void DestroyDoomed();

private:
    friend void Post(const QObject*, std::function<void()>);
    friend void Destroy(QObject*);

    std::vector<std::function<void()>> _posted;
    std::vector<QPointer<QObject>> _doomed;
};

}  // namespace engine
