#pragma once

#include <QQuickItem>
#include <string_view>

#include "engine/core/Objects.h"

namespace tools {

struct TransformExtensions {
    /// At the end of the frame.
    static void DestroyChildren(QQuickItem* parent) { engine::DestroyChildren(parent); }
    static void DestroyChildrenImmediate(QQuickItem* parent);
    /// The shallowest descendant with that `objectName`, or null.
    static QQuickItem* FindRecursiveChild(const QQuickItem* parent, std::string_view name);
};

struct GameObjectExtensions {
    /// Whether the item and all its ancestors are shown.
    static bool GetActive(const QQuickItem* item) { return item->isVisible(); }

    /// The item's child that is a `T`, added when it has none.
    template <class T>
    static T* GetOrAddComponent(QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (auto* existing = dynamic_cast<T*>(child)) {
                return existing;
            }
        }
        auto* added = new T;
        engine::SetParent(added, item, false);
        return added;
    }

    /// Copies the writable properties that the source adds to a plain item, but for the ignored ones.
    static void CopyComponent(QQuickItem* destination, const QQuickItem* source, const QStringList& ignoreParams = {});
};

}  // namespace tools
