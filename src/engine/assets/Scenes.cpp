#include "engine/assets/Scenes.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include "engine/assets/Assets.h"
#include "engine/core/Memory.h"
#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"
#include "engine/core/ScriptCollection.h"
#include "engine/core/Stage.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenGivingBack = 60;

struct LoadedScenes {
    struct Scene {
        std::string name;
        QPointer<QQuickItem> root;
    };

    std::vector<Scene> oldestFirst;
};

void FillStage(QQuickItem* item) {
    QQuickItemPrivate::get(item)->anchors()->setFill(Stage::Root());
}

QQuickItem* InstantiateOnStage(std::string_view key, QVariantMap properties) {
    // Sized before it wakes, so that Awake sees where things are.
    properties.insert({{"width", Stage::Size().width()}, {"height", Stage::Size().height()}});
    QQuickItem* root = Instantiate(key, Stage::Root(), properties);
    if (root) FillStage(root);
    return root;
}

QQuickItem* LoadNow(const std::string& name, LoadSceneMode mode) {
    ScriptCollection::Postpone();
    auto& scenes = PerRun<LoadedScenes>().oldestFirst;
    std::erase_if(scenes, [](const auto& scene) { return !scene.root; });
    if (mode == LoadSceneMode::Single) {
        const auto replaced = std::exchange(scenes, {});
        for (const auto& scene : replaced | std::views::reverse) DestroyImmediate(scene.root);
        // What the old scene held is free now, but the allocator would keep its pages for good: a long session
        // would hold what its largest scenes ever needed. It takes a few milliseconds, which start-up and quick
        // changes of scene are spared.
        GiveBackFreePages(kSecondsBetweenGivingBack);
    }
    QQuickItem* root = InstantiateOnStage(name, {{"objectName", QString::fromStdString(name)}});
    // A root that asked to be kept while it woke is no scene's any more.
    if (root && !root->property("keptAcrossLoads").toBool()) {
        scenes.push_back({name, root});
        ScriptCollection::PostponeWhenGone(root);
    }
    return root;
}

}  // namespace

bool Scenes::Exists(std::string_view name) {
    return Assets::Has(AssetKind::Template, name);
}

Pending<QPointer<QQuickItem>> Scenes::Load(std::string name, LoadSceneMode mode) {
    Pending<QPointer<QQuickItem>> root;
    Post(nullptr, [=] { root.Resolve(LoadNow(name, mode)); });
    return root;
}

QQuickItem* Scenes::Find(std::string_view name) {
    for (const auto& scene : PerRun<LoadedScenes>().oldestFirst | std::views::reverse) {
        if (scene.root && scene.name == name) return scene.root;
    }
    return nullptr;
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : PerRun<LoadedScenes>().oldestFirst) {
        if (scene.root) names.push_back(scene.name);
    }
    return names;
}

void Scenes::Unload(std::string_view name) {
    Destroy(Find(name));
}

void Scenes::KeepAcrossLoads(QQuickItem* item) {
    std::erase_if(PerRun<LoadedScenes>().oldestFirst, [item](const auto& scene) { return scene.root == item; });
    ScriptCollection::Postpone();
    item->setProperty("keptAcrossLoads", true);
    SetParent(item, Stage::Root(), false);
    FillStage(item);
}

QQuickItem* Scenes::InstantiatePersistent(std::string_view key, int depth, const QVariantMap& properties) {
    QQuickItem* root = InstantiateOnStage(key, properties);
    if (root) root->setZ(depth);
    return root;
}

}  // namespace engine
