#include "tools/scenes/CoverWatch.h"

#include <QQuickWindow>

#include "engine/core/Stage.h"
#include "engine/widgets/SceneFrame.h"
#include "tools/scenes/SceneFlowHandler.h"

namespace tools {
namespace {

bool ShowsBackdrop(const QQuickItem* root) {
    if (!root) return false;
    return std::ranges::any_of(engine::SceneFrame::In(*root),
                               [root](const engine::SceneFrame* frame) { return frame->HidesBelow(*root); });
}

bool EasesIn(const QQuickItem* root) {
    if (!root || !root->isVisible()) return false;
    return std::ranges::any_of(engine::SceneFrame::In(*root), &engine::SceneFrame::Arriving);
}

}  // namespace

void CoverWatch::Start() {
    const auto drawn = [this] { _drawn = true; };
    if (window()) connect(window(), &QQuickWindow::afterRendering, this, drawn, Qt::DirectConnection);
}

void CoverWatch::LateUpdate() {
    const auto& popups = SceneFlowHandler::Popups();
    const bool covered =
        std::ranges::any_of(popups, [](const ManagedScene& popup) { return ShowsBackdrop(popup.Root); });
    setProperty("covered", covered);
    // A drawing made while the scene was hidden has nothing of it, and one made since has it as it is, give or take a
    // frame that was not drawn. Where nothing is drawn, no drawing is missed.
    const bool drawn = _drawn.exchange(false) || !engine::Stage::IsDrawn();
    _hasDrawing = std::exchange(_uncoveredBefore, !covered) && (_hasDrawing || drawn);
    // A pop-up eases in from its first frame, also while it is still being set up and not yet stacked.
    const auto easesIn = [this](const ManagedScene& scene) {
        return scene.Root && !scene.Root->isAncestorOf(this) && EasesIn(scene.Root);
    };
    setProperty("arriving", _hasDrawing && !covered && std::ranges::any_of(SceneFlowHandler::OpenScenes(), easesIn));
}

}  // namespace tools
