/*
 * Shows progress as a fill, and as text if there is a label; totals below 1 can still divide.
 */
#include "tools/widgets/ProgressBar.h"

#include <fmt/format.h>

namespace tools {

void ProgressBar::UpdateProgressBar(float current, float total) {
    _progressBar->SetFillAmount(total > 0 ? current / total : 0);
    if (_progressLabel) {
        _progressLabel->SetText(fmt::format("{}/{}", current, total));
    }
}

}  // namespace tools
