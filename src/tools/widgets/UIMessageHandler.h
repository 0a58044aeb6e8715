#pragma once

#include <string>

#include "engine/animator/Animator.h"
#include "engine/widgets/Label.h"
#include "tools/services/PersistentBehaviour.h"

namespace tools {

/// The one toast.
class UIMessageHandler : public engine::Component, public PersistentBehaviour<UIMessageHandler> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* messageContainer MEMBER _messageContainer REQUIRED)
    Q_PROPERTY(engine::Animator* messageAnimator MEMBER _messageAnimator REQUIRED)
    Q_PROPERTY(engine::Label* messageLbl MEMBER _messageLbl REQUIRED)
    /// A place on the stage that the toast must not cross, such as the tutorial's line; empty when there is none.
    Q_PROPERTY(QRectF keepClear MEMBER _keepClear NOTIFY keepClearChanged)
    /// A pop-up is on show, whose title and text stand where the toast usually does.
    Q_PROPERTY(bool overPopup MEMBER _overPopup NOTIFY keepClearChanged)

public:
    /// The routine ends when the toast is gone. A toast that is showing takes the new text and does not start over.
    engine::RoutineHandle DisplayMessage(const std::string& message, float speed = 1);
    static void KeepClearOf(const QRectF& place);

signals:
    void keepClearChanged();

protected:
    void Awake() override;

private:
    engine::Routine HideMessageAtEnd();
    static bool PopupOnShow();

    QQuickItem* _messageContainer = nullptr;
    engine::Animator* _messageAnimator = nullptr;
    engine::Label* _messageLbl = nullptr;
    engine::RoutineHandle _showing;
    QRectF _keepClear;
    bool _overPopup = false;
};

/// Short for `UIMessageHandler::Instance()->DisplayMessage`.
engine::RoutineHandle Toast(const std::string& message, float speed = 1);

}  // namespace tools
