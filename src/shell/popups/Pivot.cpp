/*
 * Reparents a pop-up's panel to the first pivot with the wanted name.
 */
#include "shell/popups/Pivot.h"

#include "engine/core/Objects.h"

namespace shell {

void Pivot::Place(QQuickItem* container, QQuickItem* scene, const std::string& pivotID) {
    for (Pivot* pivot : engine::FindAllInChildren<Pivot>(scene)) {
        // Without a container or a match, nothing moves.
        if (container && pivot->_pivotID.toStdString() == pivotID) {
            container->setParentItem(pivot);
            return;
        }
    }
}

}  // namespace shell
