#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "player/save/ReflectionEntry.h"
#include "protocol/json/Json.h"

namespace player {

/// The base of a long-lived service that has saved fields:
///
///     class AudioManager : public engine::Component, public player::SaveOwner {
///         AudioManager() : SaveOwner("AudioManager") {}
///         bool _musicEnabled = true; SAVED(_musicEnabled);
///     };
///
/// The owner must exist before the saved game is loaded, so it belongs in the services bundle.
class SaveOwner {
public:
    SaveOwner(const SaveOwner&) = delete;
    SaveOwner& operator=(const SaveOwner&) = delete;

    static inline engine::Event<const SaveOwner&> OnOwnerDestroyed;

    /// Asks for one field to be written at the end of the frame.
    void PartialSave(const std::string& fieldName);
    /// Asks for all fields to be written at the end of the frame.
    void PartialSave();

    const std::string& SavedTypeName() const { return _typeName; }
    const ReflectionEntries& SavedFields() const { return _fields; }
    /// The owners that exist now, oldest first.
    static const std::vector<SaveOwner*>& LiveOwners();

protected:
    /// `typeName` starts every save key of the owner. Stored games rely on it: it never changes.
    explicit SaveOwner(std::string typeName);
    ~SaveOwner();

private:
    friend class SaveDataAttribute;

    std::string _typeName;
    ReflectionEntries _fields;
};

/// The mark that makes a field persistent. See SAVED.
class SaveDataAttribute {
public:
    template <class T>
    SaveDataAttribute(SaveOwner& owner, const char* name, T& field, const char* tag = "") {
        owner._fields.push_back({
            .owner = &owner,
            .name = name,
            .tag = tag,
            .DictionaryKey = owner._typeName + "." + name,
            .get = [&field] { return protocol::ToJson(field); },
            .set = [&field](const protocol::Json& value) { protocol::ReadJson(value, field); },
        });
    }
};

}  // namespace player

/// Marks the field declared before it as saved, optionally in an upload group other than "PlayerData".
#define SAVED(field, ...)                                             \
    [[no_unique_address]] ::player::SaveDataAttribute _saved##field { \
        *this, #field, field __VA_OPT__(, ) __VA_ARGS__               \
    }
