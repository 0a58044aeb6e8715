#include "platform/device/Preferences.h"

#include <QCryptographicHash>
#include <charconv>
#include <mutex>
#include <optional>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/SerialWorker.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Device.h"
#include "platform/device/TextCheck.h"
#include "protocol/json/Json.h"

namespace platform {
namespace {

std::string ServerSuffix() {
    const auto url = QByteArray::fromStdString(Device::Instance().ServerUrl());
    if (url.isEmpty()) return "";
    return "-" + QCryptographicHash::hash(url, QCryptographicHash::Sha256).toHex().left(12).toStdString();
}

struct GamePreferences : Preferences {
    GamePreferences() : Preferences(Device::Instance().DataFolder() / ("preferences" + ServerSuffix() + ".json")) {}
};

struct DevicePreferences : Preferences {
    DevicePreferences() : Preferences(Device::Instance().DataFolder() / "device.json") {}
};

using Entries = std::map<std::string, std::string>;

/// The entries with a check of their text beside them, since a changed byte may still leave valid JSON: a key that
/// reads as missing would give its default in place of the player's data.
std::string FileText(const Entries& entries) {
    const std::string text = protocol::ToJsonText(entries);
    return R"({"check":")" + TextCheck(text) + R"(","entries":)" + text + "}";
}

/// Throws protocol::JsonError when the file is damaged. A file written before the check existed is the bare entries.
Entries ReadFile(const std::filesystem::path& file) {
    const protocol::Json json = protocol::ReadJsonFile(file);
    if (!json.is_object() || !json.contains("entries")) return protocol::FromJson<Entries>(json);
    auto entries = protocol::FromJson<Entries>(json.at("entries"));
    const auto check = json.find("check");
    if (check == json.end() || !check->is_string() || *check != TextCheck(protocol::ToJsonText(entries))) {
        throw protocol::JsonError("its check does not match its entries");
    }
    return entries;
}

}  // namespace

/// Puts the newest entries that it was given on disk, one write at a time, on the worker. An older set that has not
/// been started when a newer one comes is never written.
struct Preferences::Writer {
    explicit Writer(std::filesystem::path file) : file(std::move(file)) {}

    void Write(std::map<std::string, std::string> entries) {
        {
            const std::lock_guard lock(mutex);
            if (std::exchange(next, std::move(entries))) return;  // The write already asked for takes the newest.
        }
        worker.Run([this] {
            std::unique_lock lock(mutex);
            const auto entries = *std::exchange(next, std::nullopt);
            lock.unlock();
            WriteFileAtomically(file, FileText(entries));
        });
    }

    const std::filesystem::path file;
    std::mutex mutex;
    std::optional<std::map<std::string, std::string>> next;  // Guarded by `mutex`.
    engine::SerialWorker worker;                             // Last, so that it is closed before the rest goes.
};

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _writer(std::make_unique<Writer>(_file)) {
    engine::Runtime::Current().OnFrameEnd.Subscribe(this, &Preferences::WriteLater);
    if (platform::SetAsideIfUnusable(_file, "The preferences") || !std::filesystem::exists(_file)) return;
    try {
        _entries = ReadFile(_file);
    } catch (const protocol::JsonError& error) {
        spdlog::warn("The preferences are damaged ({}) and were set aside as {}", error.what(),
                     platform::SetAside(_file).string());
    }
}

Preferences::~Preferences() {
    _writer->worker.AwaitIdle();
}

Preferences& Preferences::Instance() {
    return engine::PerRun<GamePreferences>();
}

Preferences& Preferences::OfDevice() {
    return engine::PerRun<DevicePreferences>();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    const auto [entry, added] = _entries.try_emplace(key);
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    _changed |= _entries.erase(key) > 0;
}

void Preferences::DeleteAll() {
    _entries.clear();
    _changed = true;
}

std::filesystem::path Preferences::SetAside(std::string_view why) {
    Flush();
    _changed = true;
    try {
        return platform::SetAside(_file, why);
    } catch (const std::filesystem::filesystem_error& error) {
        spdlog::error("Could not keep a copy of {}: {}", _file.string(), error.what());
        return {};
    }
}

void Preferences::WriteLater() {
    if (std::exchange(_changed, false)) _writer->Write(_entries);
}

void Preferences::Flush() {
    _writer->worker.AwaitIdle();
    if (std::exchange(_changed, false)) WriteFileAtomically(_file, FileText(_entries));
}

}  // namespace platform
