#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>
#include <fstream>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "platform/device/AtomicFile.h"

namespace platform {
namespace {

std::string DeviceSecret(const std::filesystem::path& file) {
    std::string secret;
    if (std::filesystem::exists(file)) {
        // A new secret would be a new account, so an unreadable one is never replaced.
        if (!(std::ifstream(file) >> secret)) throw std::runtime_error(file.string() + " cannot be read.");
        return secret;
    }
    QRandomGenerator& secure = *QRandomGenerator::system();
    secret = fmt::format("{:016x}{:016x}", secure.generate64(), secure.generate64());
    if (!WriteFileAtomically(file, secret)) throw std::runtime_error(file.string() + " cannot be written.");
    return secret;
}

}  // namespace

Device::Device(Options options)
    : _options(std::move(options)), _lock(QString::fromStdString(_options.dataFolder / "lock")) {
    const std::string folder = DataFolder().string();
    std::error_code error;
    std::filesystem::create_directories(DataFolder(), error);
    _lock.setStaleLockTime(0);
    if (!_lock.tryLock()) {
        throw std::runtime_error(_lock.error() == QLockFile::LockFailedError
                                     ? "Another game is running on " + folder +
                                           ". Close it, or pass another --data-dir."
                                     : "The data folder " + folder + " cannot be written. Pass another --data-dir.");
    }
    const auto seed = QByteArray::fromStdString(DeviceSecret(DataFolder() / "device-id") + ServerUrl());
    _identifier = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().toStdString();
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
