/*
 * Declares a component whose widgets are all optional, so one class serves layouts that show only
 * some of the data.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "social/player_panel/BasicPlayerData.h"

namespace social {

/// Shows a BasicPlayerData on whichever of its four widgets it has.
class BasicPlayerDataPresenter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* avatar MEMBER _avatar)
    Q_PROPERTY(engine::Picture* avatarFrame MEMBER _avatarFrame)
    Q_PROPERTY(engine::Label* playerName MEMBER _playerName)
    Q_PROPERTY(engine::Picture* currentLeague MEMBER _currentLeague)

public:
    // Takes the data by value, because the coroutine may be suspended during the avatar fetch
    // after the caller's own copy is gone.
    engine::Routine Setup(BasicPlayerData data);

private:
    engine::Picture* _avatar = nullptr;
    engine::Picture* _avatarFrame = nullptr;
    engine::Label* _playerName = nullptr;
    engine::Picture* _currentLeague = nullptr;
};

}  // namespace social
