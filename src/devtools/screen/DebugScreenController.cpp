/*
 * Sets up the debug screen, reads numbers from its text and copies the saved game to and from dump
 * files. The parsing also serves the other commands, which stop when they get an empty optional. A
 * dump is written or read by giving the save manager a writer on the dump file for a single Save
 * or Load and then recovering the regular one.
 */
#include "devtools/screen/DebugScreenController.h"

#include <charconv>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/LocalFileWriter.h"
#include "player/save/SaveDataManager.h"
#include "progression/missions/MissionsManager.h"
#include "store/ads/AdManager.h"

namespace devtools {
namespace {

constexpr int kLargestAmount = 1'000'000;

struct DebugSwitches {
    bool useDebugDeck = false;
};

}  // namespace

// The whole text must be consumed, so "12" passes while "12a", " 12" and an empty text do not. A
// number too large for int is refused as well.
std::optional<int> ParseNumber(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && number >= lowest && number <= highest) return number;
    spdlog::warn("\"{}\" is not a number from {} to {}", text, lowest, highest);
    return std::nullopt;
}

bool& DebugScreenController::useDebugDeck() {
    return engine::PerRun<DebugSwitches>().useDebugDeck;
}

engine::Routine DebugScreenController::InitializeScene() {
    // Setting the toggles without notifying keeps this mirroring of the current state from running
    // their handlers.
    _debugDeck->SetIsOnWithoutNotify(useDebugDeck());
    _testingAds->SetIsOnWithoutNotify(store::AdManager::Instance()->useTestingAds);
    const auto* chapter = progression::MissionsManager::Instance()->CurrentMissionSet();
    _currentLevelPlaying->SetText(chapter ? chapter->ID : "");
    OnTimeSkipped.Subscribe(this, [] { player::VZProfile::Instance()->InitRoomAdTimer(); });
    co_await engine::NextFrame();
}

std::optional<int> DebugScreenController::Number(std::optional<int> fallback) const {
    return Input().empty() ? fallback : ParseNumber(Input(), -kLargestAmount, kLargestAmount);
}

void DebugScreenController::OpenSaveFileScreen() {
    _savefilePathText->SetText(platform::Device::Instance().DataFolder().string());
    _saveFileScreen->setVisible(true);
}

// An empty name gets through as ".sav", so both callers test the text themselves.
std::optional<std::filesystem::path> DebugScreenController::DumpPath() const {
    const std::string name = _saveFileNameInput->Text();
    if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos) {
        spdlog::warn("\"{}\" is not a plain file name", name);
        return std::nullopt;
    }
    return platform::Device::Instance().DataFolder() / (name + ".sav");
}

void DebugScreenController::CreateSaveDump() {
    auto* saves = player::SaveDataManager::Instance();
    // Runs before the swap, so that what it writes goes to the regular writer and not into the
    // dump.
    saves->Flush();
    const auto path = DumpPath();
    if (!path || _saveFileNameInput->Text().empty()) return;
    saves->SetPersistanceWriter(std::make_shared<player::LocalFileWriter>(*path));
    saves->Save();
    saves->RecoverPersistanceWriter();
    Close();
}

void DebugScreenController::LoadSaveDump() {
    const auto path = DumpPath();
    if (!path) return;
    if (_saveFileNameInput->Text().empty() || !std::filesystem::is_regular_file(*path)) {
        return spdlog::error("File to Load not found! {}", path->string());
    }
    auto* saves = player::SaveDataManager::Instance();
    saves->SetPersistanceWriter(std::make_shared<player::LocalFileWriter>(*path));
    saves->Load();
    // The regular writer must be back before the Save below, or the loaded state would go to the
    // dump it came from. The preferences are also cleared before that Save, so that the wipe
    // cannot remove anything it stores.
    saves->RecoverPersistanceWriter();

    platform::Preferences::Instance().DeleteAll();
    saves->Save();
    saves->Flush();
    player::PlayFabManager::Instance()->UpdateCurrenciesAbsolute(engine::Quit, [](const auto&) { engine::Quit(); });
}

}  // namespace devtools
