#pragma once

#include "engine/core/Component.h"

namespace social {

/// A list of players that the backend fills. It tells its look what to show in place of rows.
class PlayerList : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Look look MEMBER _look NOTIFY lookChanged)

public:
    enum Look { Loading, Filled, Empty, Failed };
    Q_ENUM(Look)

signals:
    void lookChanged();

protected:
    // Rows that are on show stay through a new load, and through its failure.
    void OnLoadStarted();
    void OnLoadFailed();
    void OnLoaded(bool hasRows);

private:
    Look _look = Loading;
};

}  // namespace social
