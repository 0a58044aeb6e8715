#pragma once

namespace tools {

/// The sizes of a list along its scrolling axis.
struct ListMetrics {
    double rowExtent = 0;
    double spacing = 0;
    double padding = 0;  ///< At each end.
    double viewExtent = 0;

    double Step() const { return rowExtent + spacing; }
    double ContentSize(int totalElements) const { return 2 * padding + Step() * totalElements; }
    double RowOffset(int index) const { return padding + Step() * index; }
};

/// The rows that need a view: as many as fit, and one more.
struct ListWindow {
    int first = 0;
    int count = 0;

    /// The window when the view has scrolled that far from the start.
    static ListWindow At(double scrolled, const ListMetrics& metrics, int totalElements);

    bool operator==(const ListWindow&) const = default;
};

/// How many cells make a row of a grid; at least one. The row's padding (at each side) is allowed for once per cell.
int GridColumns(double viewWidth, double cellWidth, double spacing, double padding);

}  // namespace tools
