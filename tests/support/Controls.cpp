#include "support/Controls.h"

#include <QTextDocumentFragment>

#include "engine/core/Stage.h"
#include "engine/input/HitTest.h"
#include "engine/input/Touches.h"
#include "engine/widgets/InputField.h"

namespace support {
namespace {

constexpr qreal kFaintest = 0.05;

void ForEachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) ForEachShown(child, visit);
}

qreal EffectiveOpacity(const QQuickItem* item) {
    return item ? item->opacity() * EffectiveOpacity(item->parentItem()) : 1;
}

std::string Describe(QQuickItem* item) {
    std::string path = item->metaObject()->className();
    for (; item && item != engine::Stage::Root(); item = item->parentItem()) {
        const bool isScene = item->parentItem() == engine::Stage::Root();
        if (!item->objectName().isEmpty()) path += " in " + item->objectName().toStdString();
        if (isScene) path += std::string(" of ") + item->metaObject()->className();
    }
    return path;
}

/// The control that takes a press at `point`: a text field answers for the input inside it.
QQuickItem* ControlAt(QPointF point) {
    QQuickItem* hit = engine::ItemTakingTouch(point);
    auto* field = engine::FindInParents<engine::InputField>(hit);
    return field ? field : hit;
}

/// A place at which a press reaches `item`, or a control inside it; failing that, why there is none.
std::variant<Control, std::string> Reach(QQuickItem* item) {
    if (!engine::Touches::InterfaceEnabled()) return "all input is switched off";
    if (!item->isEnabled()) return "it is disabled";
    if (EffectiveOpacity(item) < kFaintest) return "it is transparent";
    const QRectF bounds = item->mapRectToItem(engine::Stage::Root(), item->boundingRect());
    if (bounds.isEmpty()) return "it has no size";

    std::string whyNot = "it is off the screen";
    for (const double y : {0.5, 0.15, 0.85}) {
        for (const double x : {0.5, 0.15, 0.85}) {
            const QPointF point = item->mapToItem(engine::Stage::Root(), {x * item->width(), y * item->height()});
            if (!engine::Stage::Root()->contains(point)) continue;
            QQuickItem* hit = ControlAt(point);
            const bool isControl = qobject_cast<engine::PointerArea*>(item);
            const auto* button = qobject_cast<engine::Button*>(hit);
            if (!hit || (hit != item && (isControl || !item->isAncestorOf(hit)))) {
                whyNot = hit ? "it is covered by " + Describe(hit) : "it takes no touches there";
            } else if (button && !button->Interactable()) {
                whyNot = "it is not interactable";
            } else {
                const auto text = fmt::format("{}", fmt::join(VisibleTexts(item), " | "));
                return Control{item->objectName().toStdString(), text, bounds, point, hit};
            }
        }
    }
    return whyNot;
}

}  // namespace

std::vector<Control> TouchableControls() {
    std::vector<Control> controls;
    ForEachShown(engine::Stage::Root(), [&](QQuickItem* item) {
        if (!qobject_cast<engine::PointerArea*>(item)) return;
        auto reached = Reach(item);
        auto* control = std::get_if<Control>(&reached);
        if (!control) return;
        for (; control->name.empty() && item; item = item->parentItem())
            control->name = item->objectName().toStdString();
        controls.push_back(std::move(*control));
    });
    return controls;
}

std::vector<QQuickItem*> VisibleItems(const std::string& name) {
    std::vector<QQuickItem*> scopes{engine::Stage::Root()};
    for (const QString& part : QString::fromStdString(name).split('/')) {
        std::vector<QQuickItem*> found;
        for (QQuickItem* scope : scopes) {
            ForEachShown(scope, [&](QQuickItem* item) {
                if (item->objectName() == part) found.push_back(item);
            });
        }
        scopes = std::move(found);
    }
    return scopes;
}

std::optional<Control> FindControl(const std::string& name, std::string* whyNot) {
    const auto mark = name.rfind('#');
    int toSkip = mark == std::string::npos ? 0 : std::atoi(name.c_str() + mark + 1);
    std::string reason = "nothing of that name is on show";
    for (QQuickItem* item : VisibleItems(name.substr(0, mark))) {
        auto reached = Reach(item);
        if (auto* failure = std::get_if<std::string>(&reached)) {
            reason = std::move(*failure);
        } else if (toSkip-- == 0) {
            return std::get<Control>(std::move(reached));
        }
    }
    if (whyNot) *whyNot = reason;
    return std::nullopt;
}

std::vector<std::string> VisibleTexts(QQuickItem* root) {
    std::vector<std::string> texts;
    ForEachShown(root, [&](QQuickItem* item) {
        const auto* label = qobject_cast<QQuickText*>(item);
        if (!label || label->text().isEmpty() || EffectiveOpacity(label) < kFaintest) return;
        const bool rich = label->textFormat() == QQuickText::RichText;
        texts.push_back(
            (rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text()).toStdString());
    });
    return texts;
}

}  // namespace support
