#pragma once

#include <QColor>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "social/player_panel/BasicPlayerData.h"

namespace player {
struct StaffState;
}

namespace social {
class BasicPlayerDataPresenter;
}

namespace matchmaking {

/// One half of the versus screen: a student, its player and the player's trophy.
class VsSide : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(social::BasicPlayerDataPresenter* playerPresenter MEMBER _playerPresenter REQUIRED)
    Q_PROPERTY(QString studentName MEMBER _studentName NOTIFY changed)
    Q_PROPERTY(int studentLevel MEMBER _studentLevel NOTIFY changed)
    /// Picture keys. The trophy's is empty when there is none.
    Q_PROPERTY(QString studentPicture MEMBER _studentPicture NOTIFY changed)
    Q_PROPERTY(QColor studentBelt MEMBER _studentBelt NOTIFY changed)
    Q_PROPERTY(QString dojoIcon MEMBER _dojoIcon NOTIFY changed)
    Q_PROPERTY(QString trophy MEMBER _trophy NOTIFY changed)
    Q_PROPERTY(int trophyAmount MEMBER _trophyAmount NOTIFY changed)

public:
    /// `student` is null for an opponent who named none of ours.
    engine::Routine Setup(std::shared_ptr<player::StaffState> student, social::BasicPlayerData summary,
                          std::string trophy, int trophyAmount);

signals:
    void changed();

private:
    social::BasicPlayerDataPresenter* _playerPresenter = nullptr;
    QString _studentName;
    int _studentLevel = 0;
    QString _studentPicture;
    QColor _studentBelt = Qt::white;
    QString _dojoIcon;
    QString _trophy;
    int _trophyAmount = 0;
};

}  // namespace matchmaking
