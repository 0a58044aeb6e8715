// Measures the way into a dojo whose rooms have been working while the game was closed, for a short and a long
// absence, without drawing.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <vector>

#include "Measures.h"
#include "building/layout/BuildingHandler.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "building/scene/BuildingSceneLoader.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/time/TimeManager.h"

namespace {

using bench::Median;
using bench::Report;

using Clock = std::chrono::steady_clock;
using building::RoomState;

constexpr int kEntries = 5;

/// Two generators at work with the starting students, and one without anybody.
void StaffRooms() {
    auto* profile = player::VZProfile::Instance();
    const std::vector<std::vector<std::string>> teams = {{"Tobiah"}, {"Marisol"}, {}};
    for (std::size_t slot = 0; slot < teams.size(); ++slot) {
        auto room = std::make_shared<player::RoomSaveState>(
            player::RoomSaveState{"VantorBuilding", std::to_string(slot), building::RoomType::CardGenerator,
                                  building::RoomType::CardGenerator, 0, tools::Now(), RoomState::Working});
        for (const auto& id : teams[slot]) room->currentStaff.emplace_back(*player::VZProfile::FindOwnedStaff(id));
        profile->SaveRoomState(room);
    }
}

/// From the dojo's opening to every room having caught up, in milliseconds of the wall clock.
double EnterAfter(support::Driver& driver, double secondsAway) {
    driver.Restart(secondsAway);
    support::ReturnHome(driver);
    const Clock::time_point start = Clock::now();
    building::BuildingSceneLoader::LoadScene(player::StaffDojo::VantorZel);
    driver.UntilScene("BuildingScene");
    driver.Until([] {
        const auto* scene = building::BuildingSceneController::Instance();
        return scene && scene->Building() && scene->Building()->GetRoomByID("0") &&
               scene->Building()->GetRoomByID("0")->State() == RoomState::Full;
    });
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    support::Driver::PrepareProcess(false);
    const QGuiApplication application(argc, argv);
    std::vector<double> hour;
    std::vector<double> year;
    for (int entry = 0; entry < kEntries; ++entry) {
        for (auto [away, times] : {std::pair{3600.0, &hour}, {365 * 86'400.0, &year}}) {
            support::Driver driver({.seed = static_cast<unsigned>(entry + 1)});
            support::StartAsVeteran(driver);
            StaffRooms();
            driver.Wait(0.5);  // Lets the save reach the disk.
            times->push_back(EnterAfter(driver, away));
        }
    }
    Report("dojo_entry_after_an_hour", Median(hour), "ms", 0);
    Report("dojo_entry_after_a_year", Median(year), "ms", 0);
}
