#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>
#include <string>

namespace shell {

/// A named place of a pop-up, to which its model can send the panel.
class Pivot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pivotID MEMBER _pivotID REQUIRED)

public:
    /// Moves the container, with its own placement, below the scene's pivot of that name, if there is one.
    static void Place(QQuickItem* container, QQuickItem* scene, const std::string& pivotID);

private:
    QString _pivotID;
};

}  // namespace shell
