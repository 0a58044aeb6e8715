/*
 * Gives the building tests a running game and short ways to reach its parts. The constructor
 * starts the player off, Save writes rooms into the profile, and Enter then builds the scene from
 * it, so Save has to come first. The accessors look their object up on each call, which keeps them
 * valid across a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include "building/layout/BuildingHandler.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "building/scene/BuildingSceneLoader.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "support/Veteran.h"
#include "tools/time/TimeManager.h"

namespace building {

/// A player past the tutorial, at home, with coins to spare.
class Dojo : public testing::Test {
protected:
    explicit Dojo(support::Driver::Options options = {}) : driver(std::move(options)) {
        support::StartAsVeteran(driver);
        Account().ModifySoftCurrency(5000);
    }

    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }
    static player::VZProfile& Profile() { return *player::VZProfile::Instance(); }
    static player::StaffState& Student(const std::string& id) { return *player::VZProfile::FindOwnedStaff(id); }
    static BuildingSceneController& Scene() { return *BuildingSceneController::Instance(); }
    // Needs the scene to be loaded and the room to exist, as neither is checked. Saved goes
    // through here as well, so a record wanted before Enter is loaded from the profile.
    static RoomController& Room(int id) { return *Scene().Building()->GetRoomByID(std::to_string(id)); }
    static player::RoomSaveState& Saved(int id) { return *Room(id).Record(); }

    /// Puts a room into the saved game, with each of its students holding `items`.
    static void Save(int id, RoomType type, RoomState state, int level = 0, std::vector<std::string> students = {},
                     int items = 0) {
        // The type is given twice, for the room and for what is under construction in it. The
        // start time is the present, so elapsed time counts from this call.
        auto room = std::make_shared<player::RoomSaveState>(
            player::RoomSaveState{"VantorBuilding", std::to_string(id), type, type, level, tools::Now(), state});
        for (const auto& student : students) room->currentStaff.emplace_back(Student(student)).cyclesRuned = items;
        Profile().SaveRoomState(room);
    }

    void Enter() {
        BuildingSceneLoader::LoadScene(player::StaffDojo::VantorZel);
        driver.UntilScene("BuildingScene");
        driver.Wait(1.5);
        // Pop-ups that greet the player would otherwise cover the controls that a test taps next.
        support::CloseAllPopups(driver);
    }

    void ComeBackAfter(double seconds) {
        driver.Restart(seconds);
        support::ReturnHome(driver);
        Enter();
    }

    /// Taps the controls in turn, and lets what the last one started settle.
    void Tap(std::initializer_list<std::string> controls) {
        for (const auto& control : controls) {
            driver.Tap(control);
            // The pause follows each control, since the next one may belong to a screen that this
            // tap has just opened.
            driver.Wait(0.7);
        }
    }

    support::Driver driver;
};

}  // namespace building
