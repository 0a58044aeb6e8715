/*
 * Looks up packaged assets by key or label, hands them to callbacks and keeps a reference count
 * per key. Each counted load adds a small child object to the owner, and that child's destruction
 * lowers the count, so callers need not release by hand. Asset calls return handles that are
 * already resolved. Downloads go through a separate handler, whose events drive the hooks of the
 * derived class.
 */
#include "tools/assets/AddressablesManagerBase.h"

#include <algorithm>

#include "tools/downloads/DownloadHandler.h"

namespace tools {
namespace {

using Manager = AddressablesManagerBase;

/// Stands for one load, as a child of its owner.
class AddressablesDestroyListener : public QObject {
public:
    AddressablesDestroyListener(QObject* owner, Manager* manager, std::string address)
        : QObject(owner), _manager(manager), _address(std::move(address)) {}

    ~AddressablesDestroyListener() override {
        // The service is no longer whole while its own loads are released.
        if (auto* manager = qobject_cast<Manager*>(_manager)) {
            manager->ReleaseReference(_address);
        }
    }

private:
    // Qt clears this pointer once the manager's destruction reaches its QObject part. The cast
    // then gives null, and the reference counts, already destroyed by that time, are not touched.
    QPointer<QObject> _manager;
    std::string _address;
};

std::optional<LoadedAsset> Locate(const std::string& key) {
    using enum engine::AssetKind;
    // The order decides between kinds: a key that exists as both a picture and a sound comes back
    // as the picture.
    for (const engine::AssetKind kind : {Picture, Template, Data, Sound, Other}) {
        if (engine::Assets::Has(kind, key)) {
            return LoadedAsset{kind, key};
        }
    }
    return std::nullopt;
}

std::vector<std::string> KeysUnder(const std::string& address) {
    std::vector<std::string> keys = engine::Assets::KeysWithLabel(address);
    // A label wins over a key of the same name; the key itself counts only when the label yields
    // nothing.
    if (keys.empty() && engine::Assets::Has(address)) {
        keys.push_back(address);
    }
    return keys;
}

// With keys {a, b} under the first address and {b, c} under the second, Union gives a, b, c,
// Intersection gives b, and UseFirst gives a, b. UseFirst takes the first address that has any
// keys, not strictly the first one.
std::vector<std::string> MergeKeys(const std::vector<std::string>& addresses, Manager::MergeMode mode) {
    std::vector<std::string> merged;
    for (const std::string& address : addresses) {
        const std::vector<std::string> keys = KeysUnder(address);
        // Compares positions, not text: the first list seeds the result and later ones only remove
        // from it. Testing for an empty result instead would let a later list refill an
        // intersection that had already come to nothing.
        if (mode == Manager::MergeMode::Intersection && &address != &addresses.front()) {
            std::erase_if(merged, [&](const std::string& key) { return std::ranges::count(keys, key) == 0; });
        } else if (mode == Manager::MergeMode::Union || merged.empty()) {
            // The test looks at the result as it grows, so repeats within one list are dropped
            // too.
            std::ranges::copy_if(keys, std::back_inserter(merged),
                                 [&](const std::string& key) { return std::ranges::count(merged, key) == 0; });
        }
    }
    return merged;
}

// The action runs before the handle exists, so it has finished by the time the caller can wait. An
// empty action is skipped.
Manager::Handle Finish(bool succeeded, const auto& action, const auto& argument) {
    if (action) {
        action(argument);
    }
    Manager::Handle handle;
    handle.Resolve(succeeded);
    return handle;
}

Manager::Handle Fail(const Manager::ErrorAction& onError, const std::string& what) {
    return Finish(false, onError, fmt::format("Error on {}: Result returned was null", what));
}

}  // namespace

void AddressablesManagerBase::Awake() {
    // Keeps the manager, and with it the counts, alive when scenes change.
    engine::Scenes::KeepAcrossLoads(this);
}

Manager::Handle AddressablesManagerBase::LoadAsset(const std::string& address, QObject* owner,
                                                   const AssetAction& OnLoadCompleted, const ErrorAction& OnError) {
    const auto asset = Locate(address);
    if (!asset) {
        return Fail(OnError, address);
    }
    // Counted before the callback runs, so the callback already finds the reference in place. A
    // failed lookup counts nothing.
    Retain(address, owner);
    return Finish(true, OnLoadCompleted, *asset);
}

Manager::Handle AddressablesManagerBase::LoadMultipleAssets(const std::vector<std::string>& addresses, QObject* owner,
                                                            const AssetAction& OnLoadAsset,
                                                            const AssetsAction& OnLoadCompleted, MergeMode mode,
                                                            const ErrorAction& OnError) {
    std::vector<LoadedAsset> assets;
    // Capturing the local list by reference works because LoadAsset calls this before it returns.
    const auto collect = [&](const LoadedAsset& asset) {
        assets.push_back(asset);
        if (OnLoadAsset) {
            OnLoadAsset(asset);
        }
    };
    for (const std::string& key : MergeKeys(addresses, mode)) {
        LoadAsset(key, owner, collect, OnError);
    }
    // A key that cannot be located reports its own error and the rest go on. The whole call fails
    // only when nothing was loaded, which adds one more error for the full set.
    if (assets.empty()) {
        return Fail(OnError,
                    fmt::format("{}{}", addresses.size() > 1 ? "set of addresses " : "", fmt::join(addresses, ", ")));
    }
    return Finish(true, OnLoadCompleted, assets);
}

Manager::Handle AddressablesManagerBase::Instantiate(const std::string& address, QObject* parent,
                                                     const std::function<void(QObject*)>& OnLoadCompleted,
                                                     const ErrorAction& OnError, const QVariantMap& properties) {
    // Only keys of template kind reach the engine, and a null copy from it is also reported as a
    // failure.
    const bool known = engine::Assets::Has(engine::AssetKind::Template, address);
    QObject* copy = known ? engine::InstantiateObject(address, parent, properties) : nullptr;
    return copy ? Finish(true, OnLoadCompleted, copy) : Fail(OnError, address);
}

Manager::Handle AddressablesManagerBase::LoadAssetAddressesByLabel(
    const std::string& address, const std::function<void(const std::vector<std::string>&)>& OnLoadCompleted) {
    // Succeeds even when nothing matches, with an empty list for the callback.
    return Finish(true, OnLoadCompleted, KeysUnder(address));
}

void AddressablesManagerBase::Retain(const std::string& address, QObject* owner) {
    ++_refCount[address];
    // The owner must not be null: without a parent nothing would delete the listener, and the
    // count would never drop.
    new AddressablesDestroyListener(owner, this, address);
}

void AddressablesManagerBase::ReleaseReference(const std::string& address) {
    // The count stops at zero. After a single load, a release by hand brings it to 0, and the
    // owner's later destruction changes nothing.
    if (ReferenceCount(address) > 0) {
        --_refCount[address];
    }
}

int AddressablesManagerBase::ReferenceCount(const std::string& address) const {
    const auto entry = _refCount.find(address);
    return entry == _refCount.end() ? 0 : entry->second;
}

std::shared_ptr<DownloadHandler> AddressablesManagerBase::AskForDownload(const std::string& address,
                                                                         Action OnDownloadCompleted,
                                                                         Action OnDownloadDeclined,
                                                                         ErrorAction OnError) {
    const auto handler = std::make_shared<DownloadHandler>(address);
    handler->OnSizeReceived.Subscribe(this, &Manager::OnSizeReceived);
    handler->OnDownloadStarted.Subscribe(this, &Manager::OnDownloadStarted);
    handler->OnDownloadCompleted.Subscribe(this, &Manager::InternalOnDownloadCompleted);
    handler->OnError.Subscribe(this, [this](const std::string&) { InternalOnDownloadCompleted(); });
    const auto add = [this](auto& event, auto action) {
        // Calling an empty std::function throws, so an omitted callback is not subscribed.
        if (action) {
            event.Subscribe(this, std::move(action));
        }
    };
    add(handler->OnDownloadCompleted, std::move(OnDownloadCompleted));
    add(handler->OnDownloadDeclined, std::move(OnDownloadDeclined));
    add(handler->OnError, std::move(OnError));
    // Comes after all the subscriptions, so that an event raised during this call still reaches
    // them.
    handler->AskForDownload();
    return handler;
}

}  // namespace tools
