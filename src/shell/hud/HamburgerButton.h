#pragma once

#include "engine/animator/Animator.h"
#include "engine/widgets/Button.h"

namespace shell {

/// Folds a menu in and out through the flag "Open" of its animator.
class HamburgerButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(engine::Animator* anim MEMBER _anim REQUIRED)

public:
    Q_INVOKABLE void OnHamburgerClick() { _anim->SetBool("Open", !_anim->GetBool("Open")); }

protected:
    void Awake() override { _button->onClick.Subscribe(this, &HamburgerButton::OnHamburgerClick); }

private:
    engine::Button* _button = nullptr;
    engine::Animator* _anim = nullptr;
};

}  // namespace shell
