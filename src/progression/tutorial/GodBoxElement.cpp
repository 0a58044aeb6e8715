/*
 * Registers a screen element under its tutorial ids and works out where it lies on the stage, for
 * flat items and for nodes in a 3D view alike. It joins the manager's register once complete, and
 * again whenever its ids change.
 */
#include "progression/tutorial/GodBoxElement.h"

#include <QMatrix4x4>
#include <QtMath>
#include <QtQuick/private/qquickitem_p.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "progression/tutorial/GodBoxElementsManager.h"

namespace progression {

void GodBoxElement::componentComplete() {
    QQuickItem::componentComplete();
    QQuickAnchors& anchors = *QQuickItemPrivate::get(this)->anchors();
    // An element given neither a size nor a fill anchor covers its parent.
    if (!anchors.fill() && size().isEmpty()) anchors.setFill(parentItem());
    GodBoxElementsManager::AddGodBoxElement(this, _force);
}

void GodBoxElement::WriteIDs(const QStringList& ids) {
    // Taken off the register before the ids change, while it still has the old ones. Before
    // completion nothing is added, as componentComplete does that.
    GodBoxElementsManager::RemoveGodBoxElement(this);
    _godboxID = ids;
    if (isComponentComplete()) GodBoxElementsManager::AddGodBoxElement(this, _force);
}

QRectF GodBoxElement::StageRect() const {
    const QObject* camera = _sceneView ? _sceneView->property("camera").value<QObject*>() : nullptr;
    if (!camera || !_sceneNode) return mapRectToItem(engine::Stage::Root(), boundingRect());

    // The box's corners through the view's perspective camera, worked out here rather than asked of the renderer so
    // that the place is known before the view has been drawn, or where it never is.
    const auto transform = [](const QObject* node) { return node->property("sceneTransform").value<QMatrix4x4>(); };
    const QMatrix4x4 toCamera = transform(camera).inverted() * transform(_sceneNode);
    const bool horizontal = camera->property("fieldOfViewOrientation").toInt() == 1;
    const qreal halfAngle = qDegreesToRadians(camera->property("fieldOfView").toReal()) / 2;
    // The distance in pixels at which the view's half extent fills half the angle. With a height
    // of 1000 and 90 degrees it is 500, so a point at x 1, z -2 lands 250 right of the middle.
    const qreal focal = (horizontal ? _sceneView->width() : _sceneView->height()) / 2 / std::tan(halfAngle);
    const QPointF middle(_sceneView->width() / 2, _sceneView->height() / 2);
    // The bounds start inside out, so the first corner sets both.
    QPointF low(std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::max());
    QPointF high(std::numeric_limits<qreal>::lowest(), std::numeric_limits<qreal>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick low or high for each axis: 5 takes high x, low y and
        // high z.
        const QVector3D local(corner & 1 ? _sceneHigh.x() : _sceneLow.x(), corner & 2 ? _sceneHigh.y() : _sceneLow.y(),
                              corner & 4 ? _sceneHigh.z() : _sceneLow.z());
        const QVector3D seen = toCamera.map(local);
        // The camera looks down its -z, with y up; a corner behind it is not shown.
        if (seen.z() >= 0) return {};
        const QPointF inView = middle + QPointF(seen.x(), -seen.y()) * (focal / -seen.z());
        const QPointF onStage = _sceneView->mapToItem(engine::Stage::Root(), inView);
        low = {std::min(low.x(), onStage.x()), std::min(low.y(), onStage.y())};
        high = {std::max(high.x(), onStage.x()), std::max(high.y(), onStage.y())};
    }
    return {low, high};
}

QRectF GodBoxElement::Touched() const {
    if (_pointAt) return _pointAt->mapRectToItem(this, _pointAt->boundingRect());
    // For a 3D node the item's own bounds say nothing, so the projected size is used, starting at
    // the item's origin.
    return _sceneView && _sceneNode ? QRectF(QPointF(), StageRect().size()) : boundingRect();
}

void GodBoxElement::AdditionalToggles(const std::vector<int>& indexes, bool shown) {
    for (const int index : indexes) {
        // `value` gives null for an index out of range, so a wrong number in the data is logged
        // and the rest still switch.
        if (QQuickItem* extra = _additionalToggles.value(index)) {
            extra->setVisible(shown);
        } else {
            spdlog::error("The tutorial element '{}' has no extra object {}", _godboxID.value(0).toStdString(), index);
        }
    }
}

void GodBoxElement::OnGodBoxElementFocus() {
    auto* list = engine::FindInParents<engine::ScrollView>(this);
    // The list moves only if the element is not wholly in sight; OnFocus follows either way.
    if (list && !list->boundingRect().contains(mapRectToItem(list, boundingRect()))) list->ScrollTo(this);
    OnFocus();
}

}  // namespace progression
