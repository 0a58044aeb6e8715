/*
 * Pure arithmetic for scrolling lists: which rows need a view at a scroll position, and how many
 * grid cells fit a width.
 */
#include "tools/lists/ListWindow.h"

#include <algorithm>
#include <cmath>

namespace tools {

ListWindow ListWindow::At(double scrolled, const ListMetrics& metrics, int totalElements) {
    if (metrics.Step() <= 0) {
        return {};
    }
    const int visible = static_cast<int>(std::ceil(std::max(metrics.viewExtent, 0.0) / metrics.Step()));
    const int count = std::min(visible + 1, totalElements);
    // With a step of 100, a padding of 20 and a scroll of 250 this is floor(2.3) = 2, the row that
    // starts at 220.
    const int culled = static_cast<int>(std::floor((scrolled - metrics.padding) / metrics.Step()));
    return {.first = std::clamp(culled, 0, totalElements - count), .count = count};
}

int GridColumns(double viewWidth, double cellWidth, double spacing, double padding) {
    if (cellWidth <= 0) {
        return 1;
    }
    int columns = static_cast<int>(std::floor(viewWidth / (cellWidth + 2 * padding)));
    // The first guess leaves out the spacing. For a width of 320, cells of 100, a spacing of 20
    // and no padding it is 3, which needs 340, so 2 remain.
    while (columns > 1 && (cellWidth + spacing) * columns - spacing + 2 * padding > viewWidth) {
        --columns;
    }
    return std::max(columns, 1);
}

}  // namespace tools
