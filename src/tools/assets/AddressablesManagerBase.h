#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "tools/services/Singleton.h"

namespace tools {

class DownloadHandler;

/// A packaged asset. Widgets, sound sources and `engine::Instantiate` take its key.
struct LoadedAsset {
    engine::AssetKind kind;
    std::string key;
};

/// Finds packaged assets by key or label, and counts a reference to each for as long as its owner lives.
///
/// Installed content needs no waiting, so the actions run inside the call. Nothing is logged: a failure reaches only
/// the error action. A routine can wait for the returned handle, which tells whether the load succeeded.
class AddressablesManagerBase : public engine::Component, public Singleton<AddressablesManagerBase> {
    Q_OBJECT

public:
    using Handle = engine::Pending<bool>;
    using Action = std::function<void()>;
    using AssetAction = std::function<void(const LoadedAsset&)>;
    using AssetsAction = std::function<void(const std::vector<LoadedAsset>&)>;
    using ErrorAction = std::function<void(const std::string& message)>;

    enum class MergeMode { UseFirst, Union, Intersection };

    Handle LoadAsset(const std::string& address, QObject* owner, const AssetAction& OnLoadCompleted,
                     const ErrorAction& OnError = {});
    /// Loads everything under the keys or labels, combined by `mode`.
    Handle LoadMultipleAssets(const std::vector<std::string>& addresses, QObject* owner, const AssetAction& OnLoadAsset,
                              const AssetsAction& OnLoadCompleted, MergeMode mode = MergeMode::Union,
                              const ErrorAction& OnError = {});
    /// Not counted. `properties` can give the copy its place.
    Handle Instantiate(const std::string& address, QObject* parent,
                       const std::function<void(QObject*)>& OnLoadCompleted = {}, const ErrorAction& OnError = {},
                       const QVariantMap& properties = {});
    /// Loads and counts nothing.
    Handle LoadAssetAddressesByLabel(const std::string& address,
                                     const std::function<void(const std::vector<std::string>&)>& OnLoadCompleted);

    /// Does nothing for a key that is not loaded.
    void ReleaseReference(const std::string& address);
    int ReferenceCount(const std::string& address) const;

    /// Asks the player before downloading whatever part of the content is not on the device.
    std::shared_ptr<DownloadHandler> AskForDownload(const std::string& address, Action OnDownloadCompleted,
                                                    Action OnDownloadDeclined = {}, ErrorAction OnError = {});

protected:
    void Awake() override;

    virtual void OnSizeReceived(std::int64_t size, Action onAccept, Action onDecline) = 0;
    virtual void OnDownloadStarted(std::shared_ptr<DownloadHandler> downloadHandler) = 0;
    /// Also runs after a failure, to take the progress display away.
    virtual void InternalOnDownloadCompleted() = 0;

private:
    void Retain(const std::string& address, QObject* owner);

    std::map<std::string, int> _refCount;
};

}  // namespace tools
