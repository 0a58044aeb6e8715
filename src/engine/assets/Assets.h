#pragma once

#include <QImage>
#include <QQuickItem>
#include <QVariantMap>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

class QQmlComponent;

namespace engine {

/// Each kind has its own keys, so a picture and a template may share one.
enum class AssetKind { Picture, Sound, Data, Template, Other };

/// The catalogue of everything packaged. A key is looked up here and never joined to a path, so a key that came from
/// another player can name nothing outside the catalogue.
///
/// A file's key is its name without the last extension: pictures under content/pictures, sounds under content/sounds,
/// JSON under content/data, QML documents (templates and scenes), and any other file of content/. The manifests in
/// content/assets add keys:
///
///     "CardFrontNormal":      { "picture": "CardFront" },
///     "FightStage.VantorZel": { "template": "FoundryStage", "properties": { "night": true }, "labels": ["Stages"] }
class Assets {
public:
    /// Reads the catalogue for this run. Throws when the folder is missing or a manifest is malformed.
    static void Open(const std::filesystem::path& shareFolder);
    static const std::filesystem::path& ContentFolder();

    static bool Has(AssetKind kind, std::string_view key);
    /// Of any kind.
    static bool Has(std::string_view key);
    static std::optional<std::filesystem::path> FileOf(AssetKind kind, std::string_view key);
    /// Sorted.
    static std::vector<std::string> Keys(AssetKind kind);
    static std::vector<std::string> KeysWithLabel(std::string_view label);

    /// The document content/data/KEY.json. Throws JsonError, also for an unknown key.
    static protocol::Json ReadData(std::string_view key);
    template <class T>
    static T Read(std::string_view key) {
        const protocol::Json document = ReadData(key);
        try {
            return protocol::FromJson<T>(document);
        } catch (const protocol::JsonError& error) {
            throw error.Under(std::string(key));
        }
    }

    /// The template's compiled document, kept for the run. Null, with an error log, when it is unknown or faulty.
    static QQmlComponent* Template(std::string_view key);
    static bool IsCompiled(std::string_view key);
    /// Compiles the templates, one a frame from the next, so that the first made of each, such as a pop-up that the
    /// screen shown can open, need not wait for it. Those that nothing was made of yet go when memory runs short.
    static void PrepareTemplates(const QObject* owner, std::vector<std::string> keys);
    static QVariantMap TemplateProperties(std::string_view key);
};

/// Makes an object from a template below `parent` (an item or a 3D node) and wakes its components. Null, with an error
/// log, when that fails.
QObject* InstantiateObject(std::string_view key, QObject* parent, const QVariantMap& properties = {});
QObject* InstantiateObject(QQmlComponent* source, QObject* parent, const QVariantMap& properties = {});

namespace detail {
void ReportWrongTemplate(QObject* made, const char* wanted);
}

/// `source` is a template's key or a `Component { }` that QML has handed over as a `QQmlComponent*` property.
template <class T = QQuickItem, class Source>
T* Instantiate(const Source& source, QObject* parent, const QVariantMap& properties = {}) {
    QObject* made = InstantiateObject(source, parent, properties);
    T* typed = dynamic_cast<T*>(made);
    if (made && !typed) detail::ReportWrongTemplate(made, typeid(T).name());
    return typed;
}

}  // namespace engine
