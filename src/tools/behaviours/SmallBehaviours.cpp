/*
 * Small actions on the item that holds the component. Most reach their target through the item
 * tree: the parent, its children or the ancestors.
 */
#include "tools/behaviours/SmallBehaviours.h"

#include "engine/animator/Animator.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"

namespace tools {

void DeactivateOnClick::Start() {
    auto* button = engine::FindInParents<engine::Button>(this);
    button->onClick.Subscribe(this, [button] { button->SetActive(false); });
}

void MessageForwarder::ForwardMessage(const QString& method) {
    const QByteArray name = method.toUtf8();
    // The children are called first and the parent last.
    const QList<QQuickItem*> receivers = parentItem()->childItems() << parentItem();
    for (QQuickItem* receiver : receivers) {
        // The lookup needs a full signature, so only methods callable without arguments match;
        // invokeMethod below takes the bare name.
        if (receiver->metaObject()->indexOfMethod(name + "()") >= 0) {
            QMetaObject::invokeMethod(receiver, name);
        }
    }
}

void MessageForwarder::ForwardMessageUpwards(const QString& method) {
    engine::SendMessageUpwards(parentItem(), method.toUtf8());
}

void UIEventsAnimationsTrigger::SetAnimatorBool(bool value) {
    if (auto* animator = engine::FindInChildren<engine::Animator>(parentItem())) {
        animator->setBool(_boolName, value);
    }
}

void ForceTransform::ForcePosition() {
    // An item's position is relative to its own parent, so the stage point is first mapped into
    // that parent's coordinates.
    parentItem()->setPosition(parentItem()->parentItem()->mapFromItem(engine::Stage::Root(), _vector3.toPointF()));
}

void ForceTransform::ForceRotation() {
    // Rotations add up down the tree: for z = 90 under ancestors turned by 30 and 15, the parent
    // gets 45.
    qreal inherited = 0;
    for (const QQuickItem* above = parentItem()->parentItem(); above; above = above->parentItem()) {
        inherited += above->rotation();
    }
    parentItem()->setRotation(_vector3.z() - inherited);
}

void SampleControlButton::OpenMenu() {
    engine::Scenes::Load(_menuScene.toStdString(), engine::LoadSceneMode::Single);
}

void StaticMethods::QuitApp() {
    engine::Quit();
}

}  // namespace tools
