#include "shell/settings/ToggleQualitySettings.h"

#include "engine/assets/Texts.h"
#include "engine/core/Stage.h"

namespace shell {

void ToggleQualitySettings::ToggleQuality() {
    struct Level {
        const char* name;
        qreal quality;
    };
    constexpr std::array<Level, 3> levels{{{"Low", 0.5}, {"Medium", 0.75}, {"High", 1}}};

    const qreal current = engine::Stage::Root()->property("quality").toReal();
    const auto better = std::ranges::upper_bound(levels, current, {}, &Level::quality);
    const Level& next = better == levels.end() ? levels.front() : *better;
    engine::Stage::Root()->setProperty("quality", next.quality);
    _currentQualityText->SetText(engine::Texts::Format(_buttonStrFormat.toStdString(), {next.name}));
}

}  // namespace shell
