#pragma once

#include "engine/core/Objects.h"
#include "support/Driver.h"

namespace tools {

/// A running engine with an empty stage.
class ToolsTest : public testing::Test {
protected:
    /// Shows the QML and returns the first `T` in it.
    template <class T>
    T* Show(const std::string& qml) {
        return engine::FindInChildren<T>(game.Show(qml));
    }

    support::Driver game{{.start = false}};
    QObject owner;
};

}  // namespace tools
