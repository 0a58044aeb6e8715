#include "tools/text/ApplicationManager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Scenes.h"
#include "engine/assets/Texts.h"
#include "engine/core/Runtime.h"

namespace tools {

void ApplicationManager::RefreshApplanga() {
    try {
        engine::Texts::SetLanguage(engine::Texts::Language());
        spdlog::info("Applanga update successful!");
    } catch (const std::exception& error) {
        spdlog::error("Applanga update failed! {}", error.what());
    }
}

void ApplicationManager::SelectLanguage(const QString& language) {
    engine::Texts::SetLanguage(language.toStdString());
}

void ApplicationManager::LoadControlsScene() {
    engine::Scenes::Load(_controlsScene.toStdString(), engine::LoadSceneMode::Single);
}

void ApplicationManager::LoadMenuScene() {
    engine::Scenes::Load(_menuScene.toStdString(), engine::LoadSceneMode::Single);
}

void ApplicationManager::Quit() {
    engine::Quit();
}

}  // namespace tools
