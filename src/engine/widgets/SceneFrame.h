#pragma once

#include <QQuickItem>
#include <vector>

namespace engine {

/// Tells the scenes what the item that holds it is to the scenes around it: a frame that eases in, a pop-up
/// laid over its own screen, or a backdrop that hides whatever lies below. It draws nothing and takes no input.
///
///     Blocker { SceneFrame { coversScreen: true; arriving: arrival.running } }
class SceneFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The frame is easing in, while what lies under it may show as it was last drawn.
    Q_PROPERTY(bool arriving MEMBER _arriving FINAL)
    /// A pop-up laid over its own screen: the tutorial keeps its line off this first, and off that screen only after.
    Q_PROPERTY(bool coversScreen MEMBER _coversScreen FINAL)
    /// Shown whole and opaque, it hides every scene below its own.
    Q_PROPERTY(bool hidesBelow MEMBER _hidesBelow FINAL)

public:
    ~SceneFrame() override;

    /// The item that this tells of: the one that holds it.
    QQuickItem& Framed() const { return *parentItem(); }
    bool Arriving() const { return _arriving && Framed().isVisible(); }
    bool CoversScreen() const { return _coversScreen; }
    /// Hides what lies below it now: it is shown, opaque as far up as `root`, and over the whole stage.
    bool HidesBelow(const QQuickItem& root) const;

    /// The frames that stand in `root`'s tree, in the order in which they were made.
    static std::vector<const SceneFrame*> In(const QQuickItem& root);
    /// Every frame that is made.
    static const std::vector<const SceneFrame*>& All();

protected:
    void componentComplete() override;

private:
    bool _arriving = false;
    bool _coversScreen = false;
    bool _hidesBelow = false;
};

}  // namespace engine
