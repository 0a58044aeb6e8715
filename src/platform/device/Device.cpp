#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Preferences.h"
#include "platform/device/TextCheck.h"

namespace platform {
namespace {

constexpr const char* kSecretCopyKey = "deviceSecret";
constexpr std::size_t kSecretLetters = 32;
constexpr qsizetype kCheckLetters = 8;

bool IsSecret(std::string_view text) {
    return text.size() == kSecretLetters &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The spare copy carries a check, so that a copy changed on disk is never taken for the secret.
std::optional<std::string> ReadCopy(const std::string& copy) {
    const auto colon = copy.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string secret = copy.substr(0, colon);
    if (!IsSecret(secret) || copy.substr(colon + 1) != TextCheck(secret, kCheckLetters)) return std::nullopt;
    return secret;
}

/// What cannot be used as the game's own file, a link out of the folder among them, is never read: it is damaged.
std::optional<std::string> ReadSecretFile(const std::filesystem::path& file) {
    std::error_code error;
    if (WhyUnusable(file) || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::string secret;
    std::ifstream(file) >> secret;
    return IsSecret(secret) ? std::optional(secret) : std::nullopt;
}

const std::filesystem::path& MakeDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

std::string NewSecret() {
    QRandomGenerator& secure = *QRandomGenerator::system();
    return fmt::format("{:016x}{:016x}", secure.generate64(), secure.generate64());
}

/// A new secret would be a new account. So it is kept twice, in its own file and in the device's preferences, and
/// either brings back the other. Where both read and disagree, as when one of them came from another install, the one
/// whose account the server holds is kept, else the file's; the other is kept aside, in the form of the file.
std::string DeviceSecret(const std::filesystem::path& file, const std::function<bool(const std::string&)>& isKnown,
                         bool& made) {
    Preferences& device = Preferences::OfDevice();
    const auto copy = ReadCopy(device.GetString(kSecretCopyKey));
    const auto read = ReadSecretFile(file);
    made = !read && !copy;
    const bool disagree = read && copy && read != copy;
    const bool copyIsKnown = disagree && isKnown(*copy) && !isKnown(*read);
    const std::string secret = read && !copyIsKnown ? *read : copy.value_or(NewSecret());
    if (disagree) {
        const std::filesystem::path aside = AsideName(file, "other");
        WriteFileAtomically(aside, copyIsKnown ? *read : *copy);
        spdlog::warn("The device identity {} and its copy disagree: {} was kept, and the other was set aside as {}",
                     file.string(), copyIsKnown ? "the copy, whose account the server holds," : "the file's",
                     aside.string());
    } else if (secret != read) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
            spdlog::warn("The device identity {} is damaged and was set aside as {}; {}", file.string(),
                         SetAside(file).string(), copy ? "it was recovered from its copy" : "a new one was made");
        } else if (copy) {
            spdlog::warn("The device identity {} was missing and was recovered from its copy", file.string());
        }
    }
    if (secret != read) WriteFileAtomically(file, secret);
    if (secret != copy) {
        device.SetString(kSecretCopyKey, secret + ":" + TextCheck(secret, kCheckLetters));
        device.Flush();
    }
    return secret;
}

/// The id that logs the device in: each server is given its own, and none learns the secret.
std::string IdentifierOf(const std::string& secret, const std::string& serverUrl) {
    return QCryptographicHash::hash(QByteArray::fromStdString(secret + serverUrl), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

Device::Device(Options options) : _options(std::move(options)), _lock(MakeDataFolder(_options.dataFolder) / "lock") {}

void Device::RecoverIdentity(const std::function<bool(const std::string& identifier)>& serverHolds) {
    const auto isKnown = [&](const std::string& secret) {
        return serverHolds && serverHolds(IdentifierOf(secret, ServerUrl()));
    };
    _identifier = IdentifierOf(DeviceSecret(DataFolder() / "device-id", isKnown, _identityIsNew), ServerUrl());
}

const std::string& Device::UniqueIdentifier() const {
    if (_identifier.empty()) throw std::logic_error("the device identity is asked for before start-up has read it");
    return _identifier;
}

Device& Device::Instance() {
    return engine::PerRun<Device>();
}

std::string Device::Model() {
    return fmt::format("{} {}", PlatformName(), QSysInfo::currentCpuArchitecture().toStdString());
}

std::string Device::OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string Device::PlatformName() {
    return IsMobile() ? "Android" : "Linux";
}

bool Device::IsMobile() {
    // Asked every frame by the safe areas; the system's name reads a file, and cannot change while the game runs.
    static const bool mobile = QSysInfo::productType() == "android";
    return mobile;
}

std::string Device::SystemLanguage() {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? "en" : QLocale::languageToCode(locale.language()).toStdString();
}

bool Device::OpenUrl(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (!QStringList{"https", "http", "mailto", "market"}.contains(address.scheme())) {
        spdlog::warn("Refused to open \"{}\"", url);
        return false;
    }
    _openedUrls.push_back(url);
    if (!_options.opensLinks) return false;
    if (QDesktopServices::openUrl(address)) return true;
    spdlog::warn("Nothing could open \"{}\"", url);
    return false;
}

}  // namespace platform
