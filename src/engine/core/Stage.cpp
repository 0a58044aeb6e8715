/*
 * Fits the stage to the window at the start and on each change of width or height.
 */
#include "engine/core/Stage.h"

#include "engine/core/Runtime.h"

namespace engine {

Stage::Stage(QQuickWindow& window, bool drawn) : QQuickItem(window.contentItem()), _drawn(drawn) {
    setTransformOrigin(TopLeft);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitWindow);
    FitWindow();
}

Stage* Stage::Root() {
    return &Runtime::Current().Root();
}

void Stage::FitWindow() {
    const QSizeF pixels = window()->size();
    if (pixels.isEmpty()) return;
    // The smaller ratio wins: 1280x960 gives min(0.667, 0.889), so the stage is 1920x1440 and
    // scaled to fill the window.
    const qreal factor = std::min(pixels.width() / kDesignSize.width(), pixels.height() / kDesignSize.height());
    setScale(factor);
    setSize(pixels / factor);
}

}  // namespace engine
