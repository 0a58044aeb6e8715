/*
 * Indexes the packaged files by kind and key, and turns templates into live objects. Open fills a
 * catalogue kept per run, first from the folders and then from the manifests, and the lookups find
 * only what it put there. Template compiles a document when it is first asked for and keeps the
 * component in the catalogue entry. InstantiateObject gets its component from there, merges the
 * properties, and admits the finished object to the run's components.
 */
#include "engine/assets/Assets.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtQuick3D/QQuick3DObject>
#include <spdlog/spdlog.h>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Several entries may share one file, each with its own properties and its own component.
struct Asset {
    fs::path file;
    QVariantMap properties;
    // The component is a child of the QML engine; this pointer turns null when it is deleted, and
    // Template then compiles again.
    QPointer<QQmlComponent> compiled;
};

struct Catalogue {
    using Shelf = std::map<std::string, Asset, std::less<>>;

    // The pointer stays valid while more entries are added, since a std::map does not move its
    // elements.
    Asset* Find(AssetKind kind, std::string_view key) {
        const auto found = shelves[kind].find(key);
        return found == shelves[kind].end() ? nullptr : &found->second;
    }

    fs::path contentFolder;
    std::map<AssetKind, Shelf> shelves;
    std::map<std::string, std::set<std::string>, std::less<>> keysByLabel;
};

/// Templates compiled before anything was made of them, which are let go of when memory runs short.
struct PreparedAhead {
    PreparedAhead() {
        Runtime::Current().OnMemoryPressure.Subscribe(&owner, [this] { LetGo(); });
    }

    // Deleting a component clears the pointer in its catalogue entry, so a later Template call
    // compiles it afresh. The set is emptied in the same step, so no key is handled twice.
    void LetGo() {
        for (const std::string& key : std::exchange(unused, {})) {
            if (Asset* asset = PerRun<Catalogue>().Find(AssetKind::Template, key)) delete asset->compiled.data();
        }
        // Has to follow the deletions, because the engine only drops cached documents that nothing
        // refers to any more.
        Runtime::Current().Qml().trimComponentCache();
    }

    QObject owner;
    std::set<std::string, std::less<>> unused;
};

// The keys are taken by value because the routine goes on over later frames, after its caller's
// list may be gone.
Routine CompileOneAFrame(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        co_await NextFrame();
        // Template takes the key out of the unused set, so the insertion must come after it.
        // Templates that are compiled already are skipped, as they may be in use, and those that
        // fail are not recorded.
        if (!Assets::IsCompiled(key) && Assets::Template(key)) PerRun<PreparedAhead>().unused.insert(key);
    }
}

AssetKind KindOfFolder(const fs::path& name) {
    if (name == "pictures") return AssetKind::Picture;
    if (name == "sounds") return AssetKind::Sound;
    return name == "data" ? AssetKind::Data : AssetKind::Other;
}

// A .qml file goes to the template shelf whatever the folder's kind. Subfolders do not become part
// of the key, so of two files with the same name and kind the one visited last stays.
void AddFiles(Catalogue& catalogue, const fs::path& folder, AssetKind kind) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool isTemplate = entry.path().extension() == ".qml";
        if (!entry.is_regular_file() || (kind == AssetKind::Template && !isTemplate)) continue;
        catalogue.shelves[isTemplate ? AssetKind::Template : kind][entry.path().stem()].file = entry.path();
    }
}

void AddManifest(Catalogue& catalogue, const fs::path& file) {
    constexpr std::pair<const char*, AssetKind> kinds[] = {{"picture", AssetKind::Picture},
                                                           {"sound", AssetKind::Sound},
                                                           {"data", AssetKind::Data},
                                                           {"template", AssetKind::Template}};
    const protocol::Json manifest = protocol::ReadJsonFile(file);
    for (const auto& [key, entry] : manifest.items()) {
        for (const auto& [field, kind] : kinds) {
            if (!entry.contains(field)) continue;
            const auto target = entry[field].get<std::string>();
            // The target must be in the catalogue already, from a folder or an earlier entry. Only
            // its file is taken over: an alias of an alias does not inherit the properties of the
            // first.
            const Asset* source = catalogue.Find(kind, target);
            if (!source) {
                spdlog::error("{}: \"{}\" names the unknown {} \"{}\"", file.filename().string(), key, field, target);
                continue;
            }
            // Goes through JSON text to get from one library's type to the other's. An entry
            // without properties ends up with an empty map.
            const auto properties = QByteArray::fromStdString(entry.value("properties", protocol::Json()).dump());
            catalogue.shelves[kind][key] = {source->file, QJsonDocument::fromJson(properties).toVariant().toMap()};
        }
        for (const auto& label : entry.value("labels", std::vector<std::string>())) {
            catalogue.keysByLabel[label].insert(key);
        }
    }
}

// The QObject parent governs lifetime and the visual parent governs display, so both are set. If
// the parent is of the other visual kind, the cast gives null and the object has no visual parent.
void Adopt(QObject* object, QObject* parent) {
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(qobject_cast<QQuickItem*>(parent));
    if (auto* node = qobject_cast<QQuick3DObject*>(object)) node->setParentItem(qobject_cast<QQuick3DObject*>(parent));
}

}  // namespace

void Assets::Open(const fs::path& shareFolder) {
    auto& catalogue = PerRun<Catalogue>();
    catalogue.contentFolder = shareFolder / "content";
    if (!fs::is_directory(catalogue.contentFolder)) {
        throw std::runtime_error("The game's content is missing: there is no " + catalogue.contentFolder.string());
    }
    for (const auto& folder : fs::directory_iterator(catalogue.contentFolder)) {
        if (folder.is_directory()) AddFiles(catalogue, folder, KindOfFolder(folder.path().filename()));
    }
    // Comes after the content folders, so a template here replaces one with the same key there,
    // and before the manifests, which look up the keys they name.
    AddFiles(catalogue, shareFolder / "qml/Vz/src", AssetKind::Template);
    if (!fs::is_directory(catalogue.contentFolder / "assets")) return;
    for (const auto& manifest : fs::directory_iterator(catalogue.contentFolder / "assets")) {
        AddManifest(catalogue, manifest);
    }
}

const fs::path& Assets::ContentFolder() {
    return PerRun<Catalogue>().contentFolder;
}

bool Assets::Has(AssetKind kind, std::string_view key) {
    return PerRun<Catalogue>().Find(kind, key) != nullptr;
}

bool Assets::Has(std::string_view key) {
    return std::ranges::any_of(PerRun<Catalogue>().shelves,
                               [key](const auto& shelf) { return shelf.second.contains(key); });
}

std::optional<fs::path> Assets::FileOf(AssetKind kind, std::string_view key) {
    const Asset* asset = PerRun<Catalogue>().Find(kind, key);
    return asset ? std::optional(asset->file) : std::nullopt;
}

std::vector<std::string> Assets::Keys(AssetKind kind) {
    const auto keys = std::views::keys(PerRun<Catalogue>().shelves[kind]);
    return {keys.begin(), keys.end()};
}

// An unknown label gives an empty list.
std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
    const auto& keys = PerRun<Catalogue>().keysByLabel[std::string(label)];
    return {keys.begin(), keys.end()};
}

protocol::Json Assets::ReadData(std::string_view key) {
    const auto file = FileOf(AssetKind::Data, key);
    if (!file) throw protocol::JsonError(fmt::format("there is no packaged data \"{}\"", key));
    return protocol::ReadJsonFile(*file);
}

QQmlComponent* Assets::Template(std::string_view key) {
    Asset* asset = PerRun<Catalogue>().Find(AssetKind::Template, key);
    if (!asset) {
        spdlog::error("Missing template \"{}\"", key);
        return nullptr;
    }
    // Asking for a template counts as using it, which keeps LetGo from dropping it later.
    if (auto& unused = PerRun<PreparedAhead>().unused; !unused.empty()) {
        if (const auto prepared = unused.find(key); prepared != unused.end()) unused.erase(prepared);
    }
    // A faulty component is kept as well, so asking again logs its error again without another
    // compilation.
    if (!asset->compiled) {
        QQmlEngine& qml = Runtime::Current().Qml();
        asset->compiled = new QQmlComponent(&qml, QUrl::fromLocalFile(QString::fromStdString(asset->file)), &qml);
    }
    if (asset->compiled->isReady()) return asset->compiled;
    spdlog::error("The template \"{}\" is faulty: {}", key, asset->compiled->errorString().toStdString());
    return nullptr;
}

// Also true for a faulty template, since it asks only whether a component exists.
bool Assets::IsCompiled(std::string_view key) {
    const Asset* asset = PerRun<Catalogue>().Find(AssetKind::Template, key);
    return asset && asset->compiled;
}

void Assets::PrepareTemplates(const QObject* owner, std::vector<std::string> keys) {
    StartRoutine(owner, CompileOneAFrame(std::move(keys)));
}

QVariantMap Assets::TemplateProperties(std::string_view key) {
    const Asset* asset = PerRun<Catalogue>().Find(AssetKind::Template, key);
    return asset ? asset->properties : QVariantMap();
}

QObject* InstantiateObject(std::string_view key, QObject* parent, const QVariantMap& properties) {
    QQmlComponent* compiled = Assets::Template(key);
    QVariantMap merged = Assets::TemplateProperties(key);
    // The caller's values win: if the manifest says night is true and the caller passes false, the
    // object gets false.
    merged.insert(properties);
    return compiled ? InstantiateObject(compiled, parent, merged) : nullptr;
}

QObject* InstantiateObject(QQmlComponent* source, QObject* parent, const QVariantMap& properties) {
    if (!source) {
        spdlog::error("There is no template to instantiate");
        return nullptr;
    }
    QQmlContext* context = source->creationContext();
    QObject* object = source->beginCreate(context ? context : Runtime::Current().Qml().rootContext());
    if (object) {
        // Keeps the JavaScript garbage collector from deleting the object. Parent and properties
        // are set before completeCreate, so they are in place when the object's completion
        // handlers run.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        Adopt(object, parent);
        source->setInitialProperties(object, properties);
        source->completeCreate();
    }
    // Creation can also fail once an object exists; it is deleted here, so the caller gets either
    // a finished object or null.
    if (!object || source->isError()) {
        spdlog::error("A template could not be made: {}", source->errorString().toStdString());
        delete object;
        return nullptr;
    }
    // Code that runs while the components wake may destroy the object; the guarded pointer then
    // returns null instead of a dangling address.
    const QPointer made(object);
    PerRun<Components>().Admit(qobject_cast<QQuickItem*>(object));
    return made;
}

// Instantiate returns null after this call, so the object is destroyed here, where it can still be
// reached.
void detail::ReportWrongTemplate(QObject* made, const char* wanted) {
    spdlog::error("The template's root is a {}, not a {}", made->metaObject()->className(), wanted);
    Destroy(made);
}

}  // namespace engine
