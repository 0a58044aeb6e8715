#include "progression/tutorial/GodBoxElement.h"

#include <QtQuick/private/qquickitem_p.h>
#include <spdlog/spdlog.h>

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "progression/tutorial/GodBoxElementsManager.h"

namespace progression {

void GodBoxElement::componentComplete() {
    QQuickItem::componentComplete();
    QQuickAnchors& anchors = *QQuickItemPrivate::get(this)->anchors();
    if (!anchors.fill() && size().isEmpty()) anchors.setFill(parentItem());
    GodBoxElementsManager::AddGodBoxElement(this, _force);
}

void GodBoxElement::WriteIDs(const QStringList& ids) {
    GodBoxElementsManager::RemoveGodBoxElement(this);
    _godboxID = ids;
    if (isComponentComplete()) GodBoxElementsManager::AddGodBoxElement(this, _force);
}

QRectF GodBoxElement::StageRect() const {
    return mapRectToItem(engine::Stage::Root(), boundingRect());
}

QRectF GodBoxElement::Touched() const {
    return _pointAt ? _pointAt->mapRectToItem(this, _pointAt->boundingRect()) : boundingRect();
}

void GodBoxElement::AdditionalToggles(const std::vector<int>& indexes, bool shown) {
    for (const int index : indexes) {
        if (QQuickItem* extra = _additionalToggles.value(index)) {
            extra->setVisible(shown);
        } else {
            spdlog::error("The tutorial element '{}' has no extra object {}", _godboxID.value(0).toStdString(), index);
        }
    }
}

void GodBoxElement::OnGodBoxElementFocus() {
    auto* list = engine::FindInParents<engine::ScrollView>(this);
    if (list && !list->boundingRect().contains(mapRectToItem(list, boundingRect()))) list->ScrollTo(this);
    OnFocus();
}

}  // namespace progression
