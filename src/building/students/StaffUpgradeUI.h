#pragma once

#include "building/students/SkillTreeElement.h"

namespace player {
struct StaffState;
}

namespace building {

/// What one level gives a student.
class StaffUpgradeUI : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::SkillTreeElement* wildCard MEMBER _wildCard REQUIRED)
    Q_PROPERTY(int staffLevel MEMBER _staffLevel NOTIFY shown)
    Q_PROPERTY(QColor belt MEMBER _belt NOTIFY shown)
    Q_PROPERTY(int extraHealth MEMBER _extraHealth NOTIFY shown)
    /// The damage bonus that grew last, and its move's picture key, which is empty while the bonus is 0.
    Q_PROPERTY(int damageBonifier MEMBER _damageBonifier NOTIFY shown)
    Q_PROPERTY(QString damageIcon MEMBER _damageIcon NOTIFY shown)

public:
    void ShowCurrentLevel(const player::StaffState& staff) { Setup(staff, false); }
    /// The student must have one.
    void ShowNextLevel(const player::StaffState& staff) { Setup(staff, true); }

signals:
    void shown();

private:
    void Setup(const player::StaffState& staff, bool next);

    SkillTreeElement* _wildCard = nullptr;
    int _staffLevel = 0;
    QColor _belt = Qt::white;
    int _extraHealth = 0;
    int _damageBonifier = 0;
    QString _damageIcon;
};

}  // namespace building
