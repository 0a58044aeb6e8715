#include "tools/scenes/CoverWatch.h"

#include "engine/widgets/PointerArea.h"
#include "tools/scenes/SceneFlowHandler.h"

namespace tools {
namespace {

// A screen's backdrop lies directly in its root or in its frame.
constexpr int kBackdropDepth = 2;

bool ShowsBackdrop(const QQuickItem* item, int depth) {
    if (!item || !item->isVisible() || item->opacity() < 1) return false;
    if (qobject_cast<const engine::Blocker*>(item) && item->property("place").isValid()) return true;
    const auto inChild = [depth](const QQuickItem* child) { return ShowsBackdrop(child, depth - 1); };
    return depth > 0 && std::ranges::any_of(item->childItems(), inChild);
}

}  // namespace

void CoverWatch::LateUpdate() {
    const auto covers = [](const ManagedScene& popup) { return ShowsBackdrop(popup.Root, kBackdropDepth); };
    setProperty("covered", std::ranges::any_of(SceneFlowHandler::Popups(), covers));
}

}  // namespace tools
