/*
 * Names the screen's shape by comparing width over height with known ratios.
 */
#include "tools/widgets/AspectRatioDetector.h"

#include <cmath>

#include "engine/core/Stage.h"

namespace tools {

AspectRatioDetector::AspectRatio AspectRatioDetector::GetAspectRatio() {
    return GetAspectRatio(engine::Stage::Size());
}

AspectRatioDetector::AspectRatio AspectRatioDetector::GetAspectRatio(QSizeF screen) {
    using enum AspectRatio;
    constexpr std::pair<AspectRatio, double> known[] = {
        {AR_4_3, 4.0 / 3}, {AR_16_9, 16.0 / 9}, {AR_18_9, 2.0}, {AR_19_9, 19.0 / 9}, {AR_18_8, 2.25}};
    constexpr double comparison_error = 0.1;
    // Order matters where ranges overlap: 2.05 is near both 2.0 and 19:9, and the earlier entry
    // wins. A portrait size such as 1080 by 1920 matches none.
    for (const auto& [name, ratio] : known) {
        if (std::abs(screen.width() / screen.height() - ratio) < comparison_error) {
            return name;
        }
    }
    return Undetermined;
}

}  // namespace tools
