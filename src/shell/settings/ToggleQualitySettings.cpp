/*
 * Keeps the chosen quality only as a property of the stage's root. Both the next step and the
 * button's text are worked out from that number, so they follow a value set elsewhere too.
 */
#include "shell/settings/ToggleQualitySettings.h"

#include "engine/assets/Texts.h"
#include "engine/core/Stage.h"

namespace shell {
namespace {

struct QualityLevel {
    const char* nameKey;
    qreal quality;
};
// Must stay in ascending order of quality, because the lookup below is a binary search.
constexpr std::array<QualityLevel, 3> c_qualityLevels{
    {{"Settings.Quality.Low", 0.5}, {"Settings.Quality.Medium", 0.75}, {"Settings.Quality.High", 1}}};

// Picks the first level not below the current value: 0.6 gives index 1, Medium. Above 1 the search
// runs off the end and is held at index 2; an unset property reads as 0 and gives Low.
size_t CurrentQualityLevel() {
    const qreal current = engine::Stage::Root()->property("quality").toReal();
    const auto level = std::ranges::lower_bound(c_qualityLevels, current, {}, &QualityLevel::quality);
    return std::min<size_t>(level - c_qualityLevels.begin(), c_qualityLevels.size() - 1);
}

}  // namespace

void ToggleQualitySettings::ToggleQuality() {
    const QualityLevel& next = c_qualityLevels[(CurrentQualityLevel() + 1) % c_qualityLevels.size()];
    engine::Stage::Root()->setProperty("quality", next.quality);
    ShowLevel();
}

void ToggleQualitySettings::ShowLevel() {
    const std::string name = engine::Texts::Get(c_qualityLevels[CurrentQualityLevel()].nameKey);
    _currentQualityText->SetText(engine::Texts::Format(_buttonStrFormat.toStdString(), {name}));
}

}  // namespace shell
