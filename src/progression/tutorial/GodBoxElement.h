#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVector3D>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace progression {

/// Marks its parent as something that the tutorial can point at:
///
///     PrimaryButton { GodBoxElement { godboxID: ["Deck.Save"] } }
///
/// It fills its parent, draws nothing and takes no input; the god box draws the frame and the pointer over it.
class GodBoxElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The ids it is registered under. Writing the list gives up the earlier ones.
    Q_PROPERTY(QStringList godboxID MEMBER _godboxID WRITE WriteIDs)
    /// Takes its ids from any element that has them.
    Q_PROPERTY(bool force MEMBER _force)
    /// Extra objects that a god box can switch on by index.
    Q_PROPERTY(QQmlListProperty<QQuickItem> additionalToggles READ ToggleList)
    Q_PROPERTY(bool pointerShown MEMBER _pointerShown NOTIFY marksChanged)
    Q_PROPERTY(bool highlightShown MEMBER _highlightShown NOTIFY marksChanged)
    /// The part of its parent that the hand touches, where that is not the whole: the sign that a tap removes a row.
    Q_PROPERTY(QQuickItem* pointAt MEMBER _pointAt)
    /// What the player reads on the screen whatever the tutorial says there, as the balances or a room's
    /// description: its line keeps off it as it keeps off what it speaks of.
    Q_PROPERTY(bool keptInSight READ KeptInSight MEMBER _keptInSight)
    /// For something drawn in 3D: the view that draws it, a node, and the box in that node's own units that holds
    /// it, as a student among the room's places. The element then stands where the view shows that box, which it
    /// follows as the camera moves; its own place counts for nothing.
    Q_PROPERTY(QQuickItem* sceneView MEMBER _sceneView)
    Q_PROPERTY(QObject* sceneNode MEMBER _sceneNode)
    Q_PROPERTY(QVector3D sceneLow MEMBER _sceneLow)
    Q_PROPERTY(QVector3D sceneHigh MEMBER _sceneHigh)

public:
    /// A god box is showing the element.
    engine::Event<> OnFocus;

    /// Where it is on the stage.
    QRectF StageRect() const;
    /// Where the hand touches it, in its own coordinates.
    QRectF Touched() const;
    bool KeptInSight() const { return _keptInSight; }
    void TogglePointer(bool shown) { setProperty("pointerShown", shown); }
    void ToggleHighlight(bool shown) { setProperty("highlightShown", shown); }
    void AdditionalToggles(const std::vector<int>& indexes, bool shown);
    /// Also scrolls the element into view.
    void OnGodBoxElementFocus();

signals:
    void marksChanged();

protected:
    void componentComplete() override;

private:
    friend class GodBoxElementsManager;

    void WriteIDs(const QStringList& ids);
    QQmlListProperty<QQuickItem> ToggleList() { return {this, &_additionalToggles}; }

    QStringList _godboxID;
    QList<QQuickItem*> _additionalToggles;
    QPointer<QQuickItem> _pointAt;
    QPointer<QQuickItem> _sceneView;
    QPointer<QObject> _sceneNode;
    QVector3D _sceneLow;
    QVector3D _sceneHigh;
    bool _force = false;
    bool _pointerShown = false;
    bool _highlightShown = false;
    bool _keptInSight = false;
};

}  // namespace progression
