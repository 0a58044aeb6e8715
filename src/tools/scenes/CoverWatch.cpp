#include "tools/scenes/CoverWatch.h"

#include <QQuickWindow>

#include "engine/core/Stage.h"
#include "engine/widgets/PointerArea.h"
#include "tools/scenes/SceneFlowHandler.h"

namespace tools {
namespace {

// A screen's backdrop, and the frame that eases a pop-up in, lie directly in its root or in its frame.
constexpr int kFrameDepth = 2;

bool ShowsBackdrop(const QQuickItem* item, int depth) {
    if (!item || !item->isVisible() || item->opacity() < 1) return false;
    if (qobject_cast<const engine::Blocker*>(item) && item->property("place").isValid()) return true;
    const auto inChild = [depth](const QQuickItem* child) { return ShowsBackdrop(child, depth - 1); };
    return depth > 0 && std::ranges::any_of(item->childItems(), inChild);
}

// Pop-up and screen frames say `arriving` while they ease in.
bool EasesIn(const QQuickItem* item, int depth) {
    if (!item || !item->isVisible()) return false;
    if (item->property("arriving").toBool()) return true;
    const auto inChild = [depth](const QQuickItem* child) { return EasesIn(child, depth - 1); };
    return depth > 0 && std::ranges::any_of(item->childItems(), inChild);
}

}  // namespace

void CoverWatch::Start() {
    const auto drawn = [this] { _drawn = true; };
    if (window()) connect(window(), &QQuickWindow::afterRendering, this, drawn, Qt::DirectConnection);
}

void CoverWatch::LateUpdate() {
    const auto& popups = SceneFlowHandler::Popups();
    const bool covered =
        std::ranges::any_of(popups, [](const ManagedScene& popup) { return ShowsBackdrop(popup.Root, kFrameDepth); });
    setProperty("covered", covered);
    // A drawing made while the scene was hidden has nothing of it, and one made since has it as it is, give or take a
    // frame that was not drawn. Where nothing is drawn, no drawing is missed.
    const bool drawn = _drawn.exchange(false) || !engine::Stage::IsDrawn();
    _hasDrawing = std::exchange(_uncoveredBefore, !covered) && (_hasDrawing || drawn);
    // A pop-up eases in from its first frame, also while it is still being set up and not yet stacked.
    const auto easesIn = [this](const ManagedScene& scene) {
        return scene.Root && !scene.Root->isAncestorOf(this) && EasesIn(scene.Root, kFrameDepth);
    };
    setProperty("arriving", _hasDrawing && !covered && std::ranges::any_of(SceneFlowHandler::OpenScenes(), easesIn));
}

}  // namespace tools
