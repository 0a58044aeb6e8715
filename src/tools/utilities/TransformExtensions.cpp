/*
 * Clears, searches and copies between Qt Quick items through their child lists and meta-objects.
 */
#include "tools/utilities/TransformExtensions.h"

#include <QMetaProperty>

namespace tools {

void TransformExtensions::DestroyChildrenImmediate(QQuickItem* parent) {
    // The list is read afresh on each pass, so the loop ends only because destroying a child takes
    // it out of the parent.
    while (!parent->childItems().isEmpty()) {
        engine::DestroyImmediate(parent->childItems().constFirst());
    }
}

QQuickItem* TransformExtensions::FindRecursiveChild(const QQuickItem* parent, std::string_view name) {
    QList<QQuickItem*> queue = parent->childItems();
    // Children join the end of the queue while it is walked, so a whole level is tested before the
    // next.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName().toStdString() == name) {
            return queue[next];
        }
        queue += queue[next]->childItems();
    }
    return nullptr;
}

void GameObjectExtensions::CopyComponent(QQuickItem* destination, const QQuickItem* source,
                                         const QStringList& ignoreParams) {
    const QMetaObject* type = source->metaObject();
    // Starting past the properties of `QQuickItem` itself leaves position, size and parent alone.
    for (int index = QQuickItem::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (property.isWritable() && !ignoreParams.contains(QLatin1String(property.name()))) {
            destination->setProperty(property.name(), property.read(source));
        }
    }
}

}  // namespace tools
