#pragma once

#include <QQuickItem>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Something that a finger can touch now.
struct Control {
    std::string name;
    std::string text;
    QRectF bounds;
    /// A place on it that nothing covers.
    QPointF point;
    QQuickItem* item = nullptr;
};

/// Every visible, enabled, uncovered control, in the order of the scenes' documents.
std::vector<Control> TouchableControls();

/// The touchable control that `name` means: an `objectName` of the control or of an item around it, "outer/inner" for
/// one inside another, and "name#2" for the third of that name. `whyNot` says what is wrong when there is none.
std::optional<Control> FindControl(const std::string& name, std::string* whyNot = nullptr);

/// The visible items that `name` means, touchable or not.
std::vector<QQuickItem*> VisibleItems(const std::string& name);
/// The texts on show at and below `root`.
std::vector<std::string> VisibleTexts(QQuickItem* root);

}  // namespace support
