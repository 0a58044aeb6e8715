#pragma once

#include <functional>

#include "tools/scenes/SceneController.h"

namespace store {

/// A pop-up of two buttons. Each runs its action of the model, when it has one, and then closes the pop-up unless the
/// model keeps it open (`CloseOnAction`).
template <class M>
class TwoChoicePopupController : public tools::SceneControllerOf<M> {
protected:
    void Answer(const std::function<void()>& action) {
        if (action) action();
        if (this->Model()->CloseOnAction) this->Close();
    }
};

}  // namespace store
