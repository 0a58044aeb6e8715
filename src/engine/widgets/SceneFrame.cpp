/*
 * Keeps a registry of the completed frames and answers from it which stand under a root. A frame
 * enters when its QML component is complete and leaves in its destructor, so the raw pointers
 * never outlive their frames.
 */
#include "engine/widgets/SceneFrame.h"

#include <algorithm>

#include "engine/core/Stage.h"

namespace engine {

namespace {

std::vector<const SceneFrame*>& Registry() {
    static std::vector<const SceneFrame*> frames;
    return frames;
}

}  // namespace

void SceneFrame::componentComplete() {
    QQuickItem::componentComplete();
    Registry().push_back(this);
}

SceneFrame::~SceneFrame() {
    std::erase(Registry(), this);
}

bool SceneFrame::HidesBelow(const QQuickItem& root) const {
    if (!_hidesBelow || !parentItem() || !Framed().isVisible()) return false;
    // An item's opacity() leaves out its parents', so each ancestor up to and including root is
    // tested. A holder at 1 inside a parent at 0.9 hides nothing.
    for (const QQuickItem* item = &Framed(); item; item = item->parentItem()) {
        if (item->opacity() < 1) return false;
        if (item == &root) break;
    }
    const QQuickItem* stage = engine::Stage::Root();
    return !stage || Framed().mapRectToItem(stage, Framed().boundingRect()).contains(stage->boundingRect());
}

std::vector<const SceneFrame*> SceneFrame::In(const QQuickItem& root) {
    std::vector<const SceneFrame*> frames;
    std::ranges::copy_if(Registry(), std::back_inserter(frames),
                         [&root](const SceneFrame* frame) { return root.isAncestorOf(frame); });
    return frames;
}

const std::vector<const SceneFrame*>& SceneFrame::All() {
    return Registry();
}

}  // namespace engine
