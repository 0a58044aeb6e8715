#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>

#include "engine/routines/Routine.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Loads scenes: QML documents whose root item is made to fill the stage.
class Scenes {
public:
    static bool Exists(std::string_view name);

    /// Loads in the next frame, and resolves with the root (null after an error log). Single first destroys every
    /// other scene, so the old objects are gone before the new ones wake.
    static Pending<QPointer<QQuickItem>> Load(std::string name, LoadSceneMode mode);
    /// The root of the latest scene of that name that still exists.
    static QQuickItem* Find(std::string_view name);
    /// Oldest first.
    static std::vector<std::string> LoadedNames();
    /// Destroys the latest scene of that name at the end of the frame.
    static void Unload(std::string_view name);

    /// Makes `item` a child of the stage that fills it and that no scene load destroys.
    static void KeepAcrossLoads(QQuickItem* item);
    /// Makes a template such a child, at `depth`.
    static QQuickItem* InstantiatePersistent(std::string_view key, int depth, const QVariantMap& properties = {});
};

}  // namespace engine
