#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/DataFolderLock.h"

namespace platform {

/// The machine that the game runs on, and its data folder.
class Device {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Empty for the embedded server.
        std::string serverUrl;
        /// The one host that pictures are downloaded from, such as that of the social network's pictures. Addresses
        /// come from other players, so by default, empty, none is downloaded.
        std::string pictureHost;
        std::string applicationVersion;
        bool isDebugBuild = false;
        /// Off in tests, where links are only recorded.
        bool opensLinks = true;
    };

    /// Makes and locks the data folder. Throws, with a message for the player, when that fails.
    explicit Device(Options options);

    static Device& Instance();

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    /// Lets the data folder go to the next game, at the very end of a quit.
    void ReleaseDataFolder() { _lock.Release(); }
    const std::string& ServerUrl() const { return _options.serverUrl; }
    const std::string& PictureHost() const { return _options.pictureHost; }
    /// Reads the secret that logs this device in, from its file or from the spare copy in the device's preferences,
    /// and mends either from the other; a new one is made only when neither can be read. Where both read but disagree,
    /// the one whose identifier `serverHolds` an account for is kept, else the file's. Start-up calls it before
    /// anything logs in.
    void RecoverIdentity(const std::function<bool(const std::string& identifier)>& serverHolds = {});
    /// The secret that logs this device in: never log it. It is kept outside the preferences, which the game clears,
    /// and differs for each server, so that no server learns what would open the player's account on another. Throws
    /// std::logic_error before RecoverIdentity.
    const std::string& UniqueIdentifier() const;
    /// Whether RecoverIdentity found no identity, nor its copy, and made a new one.
    bool IsIdentityNew() const { return _identityIsNew; }

    const std::string& ApplicationVersion() const { return _options.applicationVersion; }
    static std::string ApplicationIdentifier() { return "org.example.vantorzel"; }
    static std::string ProductName() { return "Vantor Zel"; }
    bool IsDebugBuild() const { return _options.isDebugBuild; }
    static std::string Model();
    static std::string OperatingSystem();
    static std::string PlatformName();
    static bool IsMobile();
    /// A two-letter code.
    static std::string SystemLanguage();

    /// Hands a web, mail or store address to the system, without a shell. Anything else is refused with a warning.
    /// False when nothing took it: refused, no program on the device could open it, or links are only recorded.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    Options _options;
    DataFolderLock _lock;
    std::string _identifier;
    bool _identityIsNew = false;
    std::vector<std::string> _openedUrls;
};

}  // namespace platform
