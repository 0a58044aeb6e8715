#pragma once

#include <QVariantList>

#include "tools/widgets/TabHolder.h"

namespace player {
struct StaffData;
}

namespace building {

/// The details tab of a student: names, story, signature move, fighting strength and last fights.
class StudentDetailedInfo : public engine::Component, public tools::ITabContent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname MEMBER _nickname NOTIFY shown)
    Q_PROPERTY(QString fullName MEMBER _fullName NOTIFY shown)
    Q_PROPERTY(QString bio MEMBER _bio NOTIFY shown)
    /// The id and name of the student's signature card; empty when the card catalogue lacks it.
    Q_PROPERTY(QString signatureCard MEMBER _signatureCard NOTIFY shown)
    Q_PROPERTY(QString signatureName MEMBER _signatureName NOTIFY shown)
    Q_PROPERTY(int hp MEMBER _hp NOTIFY shown)
    /// The extra damage of punches, kicks and grapples.
    Q_PROPERTY(QList<int> damage MEMBER _damage NOTIFY shown)
    /// Oldest first; each has `opponent`, `portrait`, `result` and `won`.
    Q_PROPERTY(QVariantList lastMatches MEMBER _lastMatches NOTIFY shown)

public:
    void SetVariables(const player::StaffData& student) { _studentData = &student; }
    void UpdateStats();

    void Init(tools::TabHolder* holder) override;
    void SetActive(bool active) override { setVisible(active); }
    void Refresh() override {}

signals:
    void shown();

private:
    const player::StaffData* _studentData = nullptr;
    QString _nickname;
    QString _fullName;
    QString _bio;
    QString _signatureCard;
    QString _signatureName;
    int _hp = 0;
    QList<int> _damage{0, 0, 0};
    QVariantList _lastMatches;
};

}  // namespace building
