/*
 * Shows messages in one shared toast. A message sets the text and speed, then starts the
 * show-and-hide routine unless it is running, in which case callers get the same handle. The
 * signal for its placement is raised when the area to avoid or the presence of a pop-up changes.
 */
#include "tools/widgets/UIMessageHandler.h"

#include "engine/core/Stage.h"
#include "tools/routines/AnimatorExtension.h"

namespace tools {

void UIMessageHandler::Awake() {
    Register();
    setZ(engine::Depth::Toast);
}

engine::RoutineHandle UIMessageHandler::DisplayMessage(const std::string& message, float speed) {
    _messageAnimator->SetSpeed(speed);
    _messageLbl->SetText(message);
    if (const bool overPopup = PopupOnShow(); overPopup != _overPopup) {
        _overPopup = overPopup;
        emit keepClearChanged();
    }
    if (!_showing.IsRunning()) {
        _showing = StartCoroutine(HideMessageAtEnd());
    }
    return _showing;
}

bool UIMessageHandler::PopupOnShow() {
    QList<QQuickItem*> items{engine::Stage::Root()};
    while (!items.empty()) {
        const QQuickItem* item = items.takeLast();
        // Skipping a hidden item skips its whole subtree, so a pop-up inside a hidden parent does
        // not count.
        if (!item || !item->isVisible()) continue;
        if (item->property("framesPopup").toBool()) return true;
        items.append(item->childItems());
    }
    return false;
}

void UIMessageHandler::KeepClearOf(const QRectF& place) {
    // Does nothing without a toast, and an unchanged place raises no signal.
    if (UIMessageHandler* toast = Instance(); toast && toast->_keepClear != place) {
        toast->_keepClear = place;
        emit toast->keepClearChanged();
    }
}

engine::Routine UIMessageHandler::HideMessageAtEnd() {
    constexpr std::string_view animationID = "UIMessage";
    _messageContainer->setVisible(true);
    _messageAnimator->Play(animationID);
    // The container stays visible until the animation ends.
    co_await AnimatorExtension::WaitForAnimationEnd(_messageAnimator, animationID);
    _messageContainer->setVisible(false);
}

engine::RoutineHandle Toast(const std::string& message, float speed) {
    return UIMessageHandler::Instance()->DisplayMessage(message, speed);
}

}  // namespace tools
