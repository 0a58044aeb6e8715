#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "tools/safe_area/SafeAreaRule.h"
#include "tools/services/Singleton.h"

namespace tools {

/// Holds content/data/SafeAreaConfig.json.
class SafeAreaConfig : public engine::Component, public Singleton<SafeAreaConfig> {
    Q_OBJECT
    QML_ELEMENT

public:
    SafeAreaConfig();

    SafeAreaSettings Settings;
};

/// Follows the part of the screen in which nothing is cut off, as the screen turns or changes size.
class SafeAreaBase : public engine::Component {
    Q_OBJECT

public:
    void Refresh();

protected:
    /// The area is in the stage's coordinates.
    virtual void ApplySafeArea(const QRectF& area) = 0;
    /// Makes the item cover the area.
    static void Cover(QQuickItem* item, const QRectF& area);

    void Awake() override;
    void Update() override;

private:
    struct Screen {
        DeviceOrientation orientation = DeviceOrientation::Unknown;
        QSizeF resolution;
        QRectF safeArea;

        static Screen Current();
        bool operator==(const Screen&) const = default;
    };

    SafeAreaRule _rule;
    Screen _last;
};

/// Keeps a `View3D` within the safe area.
class CameraSafeArea : public SafeAreaBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* camera MEMBER _camera REQUIRED)

protected:
    void ApplySafeArea(const QRectF& area) override { Cover(_camera, area); }

private:
    QQuickItem* _camera = nullptr;
};

/// Stretches a panel over the safe area, or moves it inside. The panel must not be anchored.
class CanvasSafeArea : public SafeAreaBase {
    Q_OBJECT
    QML_ELEMENT
    /// This item unless set.
    Q_PROPERTY(QQuickItem* panel MEMBER _panel)
    Q_PROPERTY(SafeAreaAction safeAreaAction MEMBER _safeAreaAction)

public:
    enum SafeAreaAction { Anchor, Position };
    Q_ENUM(SafeAreaAction)

protected:
    void ApplySafeArea(const QRectF& area) override;

private:
    QQuickItem* _panel = this;
    SafeAreaAction _safeAreaAction = Anchor;
    std::optional<QPointF> _realPos;  // Where the panel was before the first move.
};

}  // namespace tools
