#pragma once

#include "player/widgets/StaffItemData.h"
#include "tools/lists/PoolingScrollRect.h"

namespace progression {

/// The strip of owned students in the deck editor.
class StudentSelector : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::PoolingScrollRect* contentScrollRect MEMBER _contentScrollRect REQUIRED)
    Q_PROPERTY(QString selectedStaffID MEMBER _selectedStaffID NOTIFY selectionChanged)

public:
    using StaffAction = std::function<void(const player::StaffData&)>;
    /// Is handed a selection, to run now, later or never.
    using Gate = std::function<void(std::function<void()>)>;

    /// Fills the strip, `startingStaff` first, and selects its first student.
    void UpdateStaff(const std::string& startingStaff, StaffAction onStaffSelected, Gate onPreSelectStaff);

signals:
    void selectionChanged();

private:
    void Select(const player::StaffData& student);

    tools::PoolingScrollRect* _contentScrollRect = nullptr;
    QString _selectedStaffID;
    std::vector<player::StaffItemDataPtr> _students;
    StaffAction _onStaffSelected;
};

}  // namespace progression
