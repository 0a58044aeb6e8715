#pragma once

#include <QVariantList>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "matchmaking/minigame/QTERules.h"
#include "player/state/RoomStaffState.h"

namespace matchmaking {

/// A mini-game's result panel.
class QTETally : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString qteName MEMBER _qteName NOTIFY changed)
    Q_PROPERTY(bool win MEMBER _win NOTIFY changed)
    Q_PROPERTY(int rightSteps MEMBER _rightSteps NOTIFY changed)
    Q_PROPERTY(int wrongSteps MEMBER _wrongSteps NOTIFY changed)
    /// The better reward has been earned, by a win or by the advert.
    Q_PROPERTY(bool multiplied MEMBER _activateMultiplier NOTIFY changed)
    /// Each has a `name`, a `portrait` and, in the trainer's game, its `experience`.
    Q_PROPERTY(QVariantList students MEMBER _students NOTIFY changed)

public:
    /// `expGained` is parallel to the students, or empty.
    void Display(const std::string& qteNameLocKey, const std::vector<player::RoomStaffState>& students,
                 const QTEScore& score, const std::vector<int>& expGained, bool win, bool adMultiplier);

signals:
    void changed();

private:
    QString _qteName;
    bool _win = false;
    int _rightSteps = 0;
    int _wrongSteps = 0;
    bool _activateMultiplier = false;
    QVariantList _students;
};

}  // namespace matchmaking
