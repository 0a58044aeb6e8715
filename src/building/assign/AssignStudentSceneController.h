#pragma once

#include <map>

#include "building/assign/AssignStudentSceneModel.h"
#include "player/widgets/StaffItem.h"
#include "tools/path_follower/PathParticles.h"
#include "tools/scenes/SceneController.h"
#include "tools/time/TimerLabel.h"

namespace building {

/// Picks students: as a pop-up, a room's team, for energy; inside the fight menu, one fighter, at the first tap.
class AssignStudentSceneController : public tools::SceneControllerOf<AssignStudentSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    /// Lays out the rows, which are all made at once.
    Q_PROPERTY(QQuickItem* rowContainer MEMBER _rowContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate REQUIRED)
    Q_PROPERTY(tools::TimerLabel* studentsProgress MEMBER _studentsProgress)
    Q_PROPERTY(QQuickItem* topBanner MEMBER _topBannerParticleAnchor)
    Q_PROPERTY(tools::PathParticles* selectedParticles MEMBER _selectedParticles)

    Q_PROPERTY(int offered MEMBER _offered NOTIFY selectionChanged)
    Q_PROPERTY(int staffCapacity MEMBER _staffCapacity NOTIFY selectionChanged)
    /// The picture keys of the selected students.
    Q_PROPERTY(QStringList portraits READ Portraits NOTIFY selectionChanged)
    Q_PROPERTY(int energyNeeded READ EnergyNeeded NOTIFY selectionChanged)

public:
    /// May be run again with a changed model.
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void Close() override;

    void AssignStaff(player::StaffItem* row);
    /// Does nothing for an empty slot.
    Q_INVOKABLE void RemoveStaff(int slot);
    /// Pays for the students new to the room and hands the team over.
    Q_INVOKABLE void AssignStudents();
    void ClearSelectedStaff();

signals:
    void selectionChanged();

private:
    std::vector<player::StaffItemDataPtr> OfferedStudents();
    void ReadRoom();
    void MakeRows(const std::vector<player::StaffItemDataPtr>& items);
    void HandOver() const;
    void ReleaseFromRoom(const std::string& staffID);
    void OfferToEndRest(std::shared_ptr<player::StaffState> student);
    void Redraw(const std::string& staffID);
    engine::Routine FlyRow(std::string staffID, bool shown);

    bool WorksHere(const std::string& staffID) const;
    QStringList Portraits() const;
    int EnergyNeeded() const;

    QQuickItem* _rowContainer = nullptr;
    QQmlComponent* _rowTemplate = nullptr;
    tools::TimerLabel* _studentsProgress = nullptr;
    QQuickItem* _topBannerParticleAnchor = nullptr;
    tools::PathParticles* _selectedParticles = nullptr;

    Students _staffSelected;
    std::map<std::string, player::StaffItem*> _staffItemDict;
    int _offered = 0;
    int _staffCapacity = 1;
    int _energyPerCycle = 0;
};

}  // namespace building
