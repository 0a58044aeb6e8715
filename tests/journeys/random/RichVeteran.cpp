/*
 * Turns a veteran's account into one with plenty of money, staff, experience and duplicate cards,
 * then prepares missions and two rooms to collect from. The steps depend on each other: students
 * must be owned before they staff a room, and the mission set must exist before its requirements
 * are met.
 */
#include "journeys/random/RichVeteran.h"

#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "support/Veteran.h"
#include "tools/time/TimeManager.h"

namespace journeys {

void MeetTheMissions() {
    for (const auto& mission : progression::MissionsManager::Instance()->CurrentMissionSet()->Missions) {
        mission.Requirement.UpdateStat(mission.Requirement.CheckValue);
    }
}

void FillARoom(int place, building::RoomType type, const std::string& student) {
    auto room = std::make_shared<player::RoomSaveState>(player::RoomSaveState{
        "VantorBuilding", std::to_string(place), type, type, 0, tools::Now(), building::RoomState::Working});
    // The student must already be owned, as the result is dereferenced unchecked. One cycle run is
    // what leaves something to collect.
    room->currentStaff.emplace_back(*player::VZProfile::FindOwnedStaff(student)).cyclesRuned = 1;
    player::VZProfile::Instance()->SaveRoomState(room);
}

void StartAsRichVeteran(support::Driver& game) {
    support::StartAsVeteran(game);
    auto& account = *player::PlayerProfile::Instance();
    account.ModifySoftCurrency(500'000);
    account.ModifyHardCurrency(50'000);

    auto& progress = *player::VZProfile::Instance();
    progress.UpdateStat("Medals", 400);
    for (const char* student : {"Rook", "Naveen", "Wren"}) progress.UpdateStaffOwned(student);
    progress.AddStaffSkin("Tobiah", "Nightshift");
    for (const auto& [id, student] : player::VZProfile::OwnedStaff()) student->IncrementXP(2000);
    // Only the first class of each card gets the duplicates.
    for (const auto& [id, classes] : player::VZProfile::OwnedCards()) classes.begin()->second->IncrementDuplicates(40);

    for (const auto dojo : {player::StaffDojo::VantorZel, player::StaffDojo::SorelDo}) {
        for (int chapter = 0; chapter < 3; ++chapter) progression::MissionsManager::Instance()->SetNextChapter(dojo);
    }
    // Comes after the chapters have moved on, so that the set whose requirements are met next is
    // the one of the current chapter.
    progression::MissionsManager::Instance()->InitializeMissionSet(progress.CurrentDojo());
    MeetTheMissions();
    FillARoom(0, building::RoomType::CardGenerator, "Marisol");
    FillARoom(1, building::RoomType::StaffTrainer, "Rook");
    game.Step();
}

}  // namespace journeys
