/*
 * Lets the player pick students from a list of rows, in two modes set by whether the model holds a
 * room. For a room, InitializeScene loads its present team, taps change _staffSelected, and
 * AssignStudents charges energy before it passes the team to OnAssign. Without a room, a pick or
 * removal is passed on at once. Tapping a student who is not available starts a release or an
 * offer to end a rest instead. Changes to the selection emit selectionChanged, on which the bound
 * properties are read anew.
 */
#include "building/assign/AssignStudentSceneController.h"

#include "building/layout/BuildingFactory.h"
#include "building/layout/BuildingHandler.h"
#include "building/layout/Rush.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "engine/assets/Assets.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/path_follower/ParticlesPathFollower.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace building {
namespace {

constexpr float kFlightSeconds = 0.5F;

bool Employs(const player::RoomSaveState& room, const std::string& staffID) {
    return std::ranges::count(room.currentStaff, staffID, &player::RoomStaffState::staffID) > 0;
}

// Workers without a staff state are left out, so the team can be shorter than currentStaff.
Students TeamOf(const player::RoomSaveState& room) {
    Students team;
    for (const auto& worker : room.currentStaff) {
        if (auto student = worker.staffState()) team.push_back(std::move(student));
    }
    return team;
}

// A list given by the model wins, even an empty one, and showDojo is then ignored. The pointers
// refer to entries held elsewhere and last only as long as those do.
std::vector<const player::StaffData*> CandidatesOf(const AssignStudentSceneModel& model) {
    std::vector<const player::StaffData*> candidates;
    if (model.staff) {
        for (const auto& student : *model.staff) candidates.push_back(student->StaffData());
        std::erase(candidates, nullptr);
        return candidates;
    }
    for (const auto& student : shell::GameConfig::StaffConfig().StaffList) {
        if (model.showDojo == player::StaffDojo::None || student.staffDojo == model.showDojo) {
            candidates.push_back(&student);
        }
    }
    return candidates;
}

}  // namespace

// Clears the selection first because a second run must not keep the old one. The signal comes
// last: it also announces the capacity and the number offered, which ReadRoom and MakeRows have
// set by then.
engine::Routine AssignStudentSceneController::InitializeScene() {
    _staffSelected.clear();
    if (Model()->rss) ReadRoom();
    MakeRows(OfferedStudents());
    emit selectionChanged();
    co_return;
}

void AssignStudentSceneController::PostInitialization() {
    tools::CallEvent(tools::GameEvents::OnAssignStudentOpen);
}

void AssignStudentSceneController::ReadRoom() {
    const player::RoomSaveState& room = *Model()->rss;
    const RoomData& kind = *BuildingFactory::GetRoomConfiguration(room.Type);
    const RoomUpgradeConfiguration* stats = kind.GetStats(room.UpgradeLevel);
    _staffSelected = TeamOf(room);
    // An upgrade level without stats still leaves room for one student.
    _staffCapacity = stats ? stats->StaffCapacity : 1;
    _energyPerCycle = kind.EnergyPerCycle;
    if (!_studentsProgress) return;
    _studentsProgress->setVisible(room.CurrentState == RoomState::Working);
    // The timer runs to the moment the job ends: its start plus the working time for the saved
    // team and level, not for the team being picked.
    _studentsProgress->Init(room.JobStartingTime.AddSeconds(kind.GetWorkingTime(room.currentStaff, room.UpgradeLevel)));
}

std::vector<player::StaffItemDataPtr> AssignStudentSceneController::OfferedStudents() {
    std::vector<player::StaffItemDataPtr> items;
    for (const player::StaffData* student : CandidatesOf(*Model())) {
        // Null for a student the player does not own; such a student is still offered, but not
        // among the first.
        const auto owned = student->StaffState();
        auto item = std::make_shared<player::StaffItemData>();
        item->staffData = student;
        item->onAssign = [this](player::StaffItem* row) { AssignStaff(row); };
        item->IsCurrentRoomStaff = WorksHere(student->id);
        // For a room, its own workers and idle students lead, so a worker counts although busy.
        // For a fight, being out of action is what matters.
        item->ShouldGoFirstInList =
            owned && (Model()->rss ? item->IsCurrentRoomStaff || !owned->isBusy : !owned->isOutOfAction);
        items.push_back(std::move(item));
    }
    // Two students who both go first compare as equal, and the stable sort keeps them in candidate
    // order. One who goes first beats one who does not; the others follow CompareTo.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
        if (a->ShouldGoFirstInList || b->ShouldGoFirstInList) return !b->ShouldGoFirstInList;
        return a->staffData->CompareTo(*b->staffData) < 0;
    });
    return items;
}

void AssignStudentSceneController::MakeRows(const std::vector<player::StaffItemDataPtr>& items) {
    // The map is emptied before the old rows are destroyed, so no entry is left pointing at one of
    // them.
    for (const auto& [id, row] : std::exchange(_staffItemDict, {})) {
        row->SetActive(false);
        engine::Destroy(row);
    }
    for (const auto& item : items) {
        auto* row = engine::Instantiate<player::StaffItem>(_rowTemplate, _rowContainer);
        row->Setup(item);
        // Students already in the room get a hidden row, as they start out selected; FlyRow shows
        // it if they are removed.
        row->SetActive(!item->IsCurrentRoomStaff);
        // Rows are found by student ID later, so IDs must be unique among the items.
        _staffItemDict[item->staffData->id] = row;
    }
    _offered = static_cast<int>(items.size());
}

void AssignStudentSceneController::AssignStaff(player::StaffItem* row) {
    const auto student = row->data()->staffData->StaffState();
    // Compares pointers, not IDs: a student counts as selected only if the team and the row share
    // the same StaffState object.
    if (std::ssize(_staffSelected) >= _staffCapacity || std::ranges::count(_staffSelected, student) > 0) return;
    const bool forRoom = Model()->IsRoomAssignationScreen();
    // Either of these only makes the student available; the next tap picks.
    if (forRoom && student->isBusy && !WorksHere(student->id)) return ReleaseFromRoom(student->id);
    if (!forRoom && student->isOutOfAction) return OfferToEndRest(student);

    _staffSelected.push_back(student);
    emit selectionChanged();
    if (!forRoom) return HandOver();
    StartCoroutine(FlyRow(student->id, false));
}

void AssignStudentSceneController::RemoveStaff(int slot) {
    if (slot < 0 || slot >= std::ssize(_staffSelected)) return;
    // Copied before the erase, which may drop the last reference this list's slot held. Later
    // students then move down one slot.
    const std::string staffID = _staffSelected[slot]->id;
    _staffSelected.erase(_staffSelected.begin() + slot);
    emit selectionChanged();
    // Without a room the shortened list, possibly empty, is passed on at once, so the receiver
    // learns of the removal.
    if (!Model()->IsRoomAssignationScreen()) return HandOver();
    StartCoroutine(FlyRow(staffID, true));
}

void AssignStudentSceneController::AssignStudents() {
    // When the energy cannot be taken, nothing is handed over and the screen stays open with its
    // selection.
    if (!player::PlayerProfile::Instance()->ModifyEnergy(-EnergyNeeded(), true, false)) return;
    HandOver();
    Close();
}

void AssignStudentSceneController::HandOver() const {
    // Passes a copy, so a callback that calls ClearSelectedStaff does not empty the list it is
    // reading.
    if (Model()->OnAssign) Model()->OnAssign(Students(_staffSelected));
}

// Does not call OnAssign, so the receiver can clear the selection without being called back.
void AssignStudentSceneController::ClearSelectedStaff() {
    _staffSelected.clear();
    emit selectionChanged();
}

void AssignStudentSceneController::Close() {
    if (Model()->OnClose) Model()->OnClose();
    SceneController::Close();
}

// If no saved room lists the student, only the busy mark is cleared. Otherwise the room itself is
// given its team without the student, so that it handles the change as it does other assignments.
void AssignStudentSceneController::ReleaseFromRoom(const std::string& staffID) {
    const auto& saved = player::VZProfile::RoomsSaveState();
    const auto employer =
        std::find_if(saved.begin(), saved.end(), [&](const auto& entry) { return Employs(*entry.second, staffID); });
    if (employer == saved.end()) {
        player::VZProfile::Instance()->SetStaffBusy(staffID, false);
    } else if (const auto* scene = BuildingSceneController::Instance()) {
        RoomController* room = scene->Building()->GetRoomByID(employer->second->RoomID);
        if (!room || room->Record() != employer->second) return;  // A room of the other dojo.
        Students staying = TeamOf(*room->Record());
        std::erase_if(staying, [&](const auto& student) { return student->id == staffID; });
        room->AddStaffCallback(staying);
    }
    Redraw(staffID);
}

void AssignStudentSceneController::OfferToEndRest(std::shared_ptr<player::StaffState> student) {
    // Holds the student by shared pointer, since the player may answer the offer long after the
    // tap has returned.
    const auto endRest = [this, student] {
        // The rest may have ended while the offer was open; then nothing is charged.
        if (!student->isOutOfAction) return;
        // The time left is measured again on acceptance: an offer made with 10 minutes left and
        // accepted 2 minutes later is paid for 8.
        if (!PayForRush(student->outOfActionUntil - tools::Now(), store::EHardProductPurchasable::eOutOfActionRush))
            return;
        player::VZProfile::Instance()->SetStaffOutOfAction(student->id, false);
        Redraw(student->id);
    };
    OfferRush(tools::Text("Student.Unlock"), student->outOfActionUntil - tools::Now(), engine::Guard(this, endRest));
}

// Sets the row up again with the item it already has. Its place in the list stays, as
// ShouldGoFirstInList is not worked out again.
void AssignStudentSceneController::Redraw(const std::string& staffID) {
    if (const auto row = _staffItemDict.find(staffID); row != _staffItemDict.end())
        row->second->Setup(row->second->data());
}

// Takes the ID by value because the coroutine can outlive the caller's string. The row is hidden
// or shown even if there is no banner or particles to animate.
engine::Routine AssignStudentSceneController::FlyRow(std::string staffID, bool shown) {
    // Checked first, as operator[] would add a null row for an unknown ID.
    if (!_staffItemDict.contains(staffID)) co_return;
    QQuickItem* row = _staffItemDict[staffID];
    row->setVisible(shown);
    if (!_topBannerParticleAnchor || !_selectedParticles) co_return;
    co_await engine::NextFrame();  // The row has found its place by then.
    // A removed student flies from the banner to the row, a picked one from the row to the banner.
    tools::ParticlesPathFollower::ParticlesToTarget(shown ? _topBannerParticleAnchor : row,
                                                    shown ? row : _topBannerParticleAnchor, _selectedParticles,
                                                    kFlightSeconds);
}

// Asks the saved room, not the selection, so the answer stays the same while the player tries out
// teams. Without a room it is false.
bool AssignStudentSceneController::WorksHere(const std::string& staffID) const {
    return Model()->rss && Employs(*Model()->rss, staffID);
}

// Keeps the order of _staffSelected, so a portrait's index is the slot that RemoveStaff expects.
QStringList AssignStudentSceneController::Portraits() const {
    QStringList portraits;
    for (const auto& student : _staffSelected) {
        portraits << QString::fromStdString(player::StaffConfiguration::GetStaffImageMediumAddress(student->id));
    }
    return portraits;
}

// With 5 energy per cycle, a room of A and B and a selection of A, C and D, the cost is 2 * 5 =
// 10. Leaving B out gives nothing back.
int AssignStudentSceneController::EnergyNeeded() const {
    const auto isNew = [this](const auto& student) { return !WorksHere(student->id); };
    return _energyPerCycle * static_cast<int>(std::ranges::count_if(_staffSelected, isNew));
}

}  // namespace building
