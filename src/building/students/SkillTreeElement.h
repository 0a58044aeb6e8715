#pragma once

#include <QColor>

#include "engine/core/Component.h"

namespace player {
struct StaffData;
}

namespace building {

/// The wild card that a student unlocks at a level.
class SkillTreeElement : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString wildCardIcon MEMBER _wildCardIcon NOTIFY shown)
    Q_PROPERTY(QColor effectColor MEMBER _effectColor NOTIFY shown)
    /// "I" for the student's first skill with this effect, "II" for the second.
    Q_PROPERTY(QString skillLevel MEMBER _skillLevel NOTIFY shown)
    Q_PROPERTY(QString skillFullName MEMBER _skillFullName NOTIFY shown)

public:
    /// False, with nothing changed, when that level unlocks no card.
    bool Init(const player::StaffData& student, int naturalLevel);

signals:
    void shown();

private:
    QString _wildCardIcon;
    QColor _effectColor = Qt::gray;
    QString _skillLevel;
    QString _skillFullName;
};

}  // namespace building
