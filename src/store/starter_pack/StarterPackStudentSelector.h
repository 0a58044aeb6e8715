#pragma once

#include "engine/core/Component.h"

namespace store {

/// Lets the buyer of the starter pack pick one of its two students.
class StarterPackStudentSelector : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedStaffID MEMBER _selectedStaffID NOTIFY changed)

public:
    Q_INVOKABLE void GrantStaff();

signals:
    void changed();

private:
    QString _selectedStaffID;
    bool _granted = false;
};

}  // namespace store
