// Measures the game as a player meets it: drawn at 1280x720 on whatever OpenGL the display offers (on a machine without
// a graphics card, Mesa's CPU rasteriser). Launches run in processes of their own, on one returning player's data.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>

#include "building/catalogue/RoomType.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "support/Errands.h"
#include "support/Navigation.h"
#include "support/Plans.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using player::StaffDojo;

const QSize kWindow(1280, 720);
constexpr int kLaunches = 3;
constexpr int kMeasuredFrames = 90;

void Report(std::string_view name, double value, std::string_view unit) {
    std::cout << fmt::format("{}\t{:.1f}\t{}\n", name, value, unit) << std::flush;
}

/// The kibibytes of a line of /proc/self/status: "VmRSS" now, "VmHWM" at the peak.
double ResidentMegabytes(std::string_view line) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == std::string(line) + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

/// The microseconds of each of that many frames, played without drawing.
std::vector<double> TimeFrames(support::Driver& game, int frames, const std::function<void()>& between = {}) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        if (between) between();
        const auto start = Clock::now();
        game.Step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return times;
}

// In a process of its own

/// Makes the data folder of a player who has been through the tutorial and has played.
int PrepareReturningPlayer(const std::string& folder) {
    support::Driver::PrepareProcess(false);
    int arguments = 0;
    const QGuiApplication application(arguments, nullptr);
    support::Driver game({.dataFolder = folder});
    support::StartAsVeteran(game, "returning");
    game.Wait(2);
    return 0;
}

/// Prints "frame" once the first frame is drawn, and "play" once Play can be touched.
int Launch(const std::string& folder, int& argc, char** argv) {
    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    support::Driver game({.dataFolder = folder, .draw = true, .windowSize = kWindow});
    game.DrawUntil([] { return true; }, "the first frame");
    std::cout << "frame" << std::endl;
    game.DrawUntil([&] { return game.CanTap("play"); }, "the Play button", 120);
    std::cout << "play" << std::endl;
    return 0;
}

/// Starts this program again with those arguments, and gives the milliseconds until each line that it prints.
std::vector<double> TimeChild(const QStringList& arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    std::vector<double> lines;
    while (child.waitForReadyRead(180'000) || child.canReadLine()) {
        while (child.canReadLine()) {
            child.readLine();
            lines.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-6);
        }
    }
    child.waitForFinished(180'000);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error("bench_game " + arguments.join(' ').toStdString() + " failed");
    }
    return lines;
}

void MeasureLaunches() {
    const QTemporaryDir folder;
    TimeChild({"prepare", folder.path()});
    std::vector<double> firstFrames, playReady;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const auto lines = TimeChild({"launch", folder.path()});
        if (lines.size() != 2) throw std::runtime_error("a launch did not reach Play");
        firstFrames.push_back(lines[0]);
        playReady.push_back(lines[1]);
    }
    Report("first_frame_ms", Percentile(firstFrames, 0.5), "ms, launch to the first drawn frame (median)");
    Report("play_ready_ms", Percentile(playReady, 0.5), "ms, launch to Play for a returning player (median)");
}

// In this process

/// The pop-ups that the home screen opens, by the controls that open them.
const std::vector<std::pair<std::vector<std::string>, std::string>> kPopUps = {
    {{"menu", "settings"}, "Settings"},
    {{"seasonPass"}, "SeasonPassScreen"},
    {{"missions"}, "MissionsScene"},
    {{"social"}, "SocialScreen"},
    {{"profile"}, "PlayerProfile"},
    {{"home.store"}, "StoreScreen"},
    {{"students"}, "StudentCollectionScreen"},
    {{"home.deck"}, "DeckManagerScreen"},
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From the request of each pop-up to its first drawn frame, over a screen that has been drawn already.
void MeasurePopUps(support::Driver& game) {
    double slowest = 0;
    std::string which;
    for (const auto& [controls, popUp] : kPopUps) {
        support::GoHome(game);
        for (std::size_t control = 0; control + 1 < controls.size(); ++control) game.Tap(controls[control]);
        if (!game.CanTap(controls.back())) {
            std::cerr << "bench_game: cannot open " << popUp << " by " << controls.back() << '\n';
            continue;
        }
        // Else the first pop-up would also pay for the first drawing of the screen below it.
        int drawn = 0;
        game.DrawUntil([&] { return ++drawn == 3; }, "the screen below " + popUp);
        const auto tapped = Clock::now();
        auto requested = tapped;
        game.Tap(controls.back());
        // The home screen's big buttons bounce before they ask for their pop-up.
        if (!tools::TransitionManager::IsWorking() && !game.HasScene(popUp)) {
            game.DrawUntil([&] { return tools::TransitionManager::IsWorking() || game.HasScene(popUp); }, popUp, 10);
            requested = Clock::now();
        }
        game.DrawUntil([&] { return game.HasScene(popUp); }, popUp, 10);
        const double milliseconds = MillisecondsSince(requested);
        std::cerr << fmt::format("bench_game: {} opens in {:.1f} ms ({:.1f} ms after the tap)\n", popUp, milliseconds,
                                 MillisecondsSince(tapped));
        if (milliseconds > slowest) std::tie(slowest, which) = std::tie(milliseconds, popUp);
        game.Wait(1);
        support::CloseAllPopups(game);
    }
    Report("popup_open_ms", slowest, "ms, the slowest pop-up, its request to its first drawn frame: " + which);
}

/// Builds every floor of the first dojo and fills each of its places with a working room.
void FillTheBuilding(support::Driver& game) {
    auto& progress = *player::VZProfile::Instance();
    auto building = progress.LoadBuilding("VantorBuilding");
    if (!building) building = std::make_shared<player::BuildingSaveState>(player::BuildingSaveState{"VantorBuilding"});
    building->LevelAmount = 3;
    progress.SaveBuilding(building);
    const std::string students[] = {"Tobiah", "Marisol"};
    for (int place = 0; place < 16; ++place) {
        if (place == 1) continue;  // The adverts' room.
        const auto type = place % 2 ? building::RoomType::StaffTrainer : building::RoomType::CardGenerator;
        auto room = std::make_shared<player::RoomSaveState>(player::RoomSaveState{
            "VantorBuilding", std::to_string(place), type, type, 0, tools::Now(), building::RoomState::Working});
        if (const auto student = player::VZProfile::FindOwnedStaff(students[place % 2])) {
            room->currentStaff.emplace_back(*student);
        }
        progress.SaveRoomState(room);
    }
    game.Step();
}

void MeasureBuilding(support::Driver& game, std::vector<double>& logic) {
    FillTheBuilding(game);
    support::EnterDojo(game, StaffDojo::VantorZel);
    game.Wait(2);
    const auto frames = TimeFrames(game, 300);
    std::cerr << fmt::format("bench_game: a building frame takes {:.0f} us at the 99th percentile\n",
                             Percentile(frames, 0.99));
    std::ranges::copy(frames, std::back_inserter(logic));
    Report("building_fps", game.MeasureFrameRate(kMeasuredFrames), "frames/s, the whole building, 1280x720");
    support::GoHome(game);
}

void Refresh(support::Driver& game) {
    auto& account = *player::PlayerProfile::Instance();
    while (account.Energy() < 5) game.JumpClock(3600);
    while (support::PlanFight(StaffDojo::VantorZel).student.empty()) game.JumpClock(600);
}

/// One fight on screen, drawn while each round is acted out.
void MeasureFight(support::Driver& game, std::vector<double>& logic) {
    Refresh(game);
    support::GoHome(game);
    support::TapInTurn(game,
                       {"home.fight", "mode.SingleFight", "student." + support::BestStudentOf(StaffDojo::VantorZel)});
    std::vector<double> rates, frames;
    while (support::PlayRound(game)) {
        rates.push_back(game.MeasureFrameRate(kMeasuredFrames / 3));
        std::ranges::copy(TimeFrames(game, 60), std::back_inserter(frames));
    }
    std::cerr << fmt::format("bench_game: a fight frame takes {:.0f} us at the 99th percentile\n",
                             Percentile(frames, 0.99));
    std::ranges::copy(frames, std::back_inserter(logic));
    Report("fight_fps", Percentile(rates, 0.5), "frames/s, a fight as its rounds are acted out, 1280x720 (median)");
    Report("game_rss_mb", ResidentMegabytes("VmHWM"), "MB, the peak, once a fight has been drawn");
    support::Settle(game);
}

void MeasureGrowth(support::Driver& game) {
    double atTheTenth = 0;
    for (int fight = 1; fight <= 60; ++fight) {
        Refresh(game);
        support::Fight(game, "SingleFight", support::PlanFight(StaffDojo::VantorZel).student);
        support::CloseAllPopups(game);
        if (fight == 10) atTheTenth = ResidentMegabytes("VmRSS");
    }
    const double atTheSixtieth = ResidentMegabytes("VmRSS");
    Report("rss_growth_percent", (atTheSixtieth / atTheTenth - 1) * 100,
           fmt::format("%, resident memory from the 10th to the 60th fight ({:.0f} to {:.0f} MB)", atTheTenth,
                       atTheSixtieth));
}

/// `quick` leaves out the launches and the long run, to profile the rest.
int MeasureInThisProcess(int& argc, char** argv, bool quick) {
    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    if (!quick) MeasureLaunches();

    support::Driver game({.draw = true, .windowSize = kWindow, .throwsOnProblems = false});
    support::StartAsVeteran(game, "bench");
    player::PlayerProfile::Instance()->ModifySoftCurrency(100'000);
    MeasurePopUps(game);
    std::vector<double> logic;
    MeasureBuilding(game, logic);
    MeasureFight(game, logic);
    Report("logic_p99_us", Percentile(logic, 0.99), "us, one frame without drawing, a fight and a full building");
    if (!quick) MeasureGrowth(game);
    for (const std::string& problem : game.Log().Take())
        std::cerr << "bench_game: the game reported: " << problem << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "prepare" && argc > 2) return PrepareReturningPlayer(argv[2]);
        if (mode == "launch" && argc > 2) return Launch(argv[2], argc, argv);
        return MeasureInThisProcess(argc, argv, mode == "quick");
    } catch (const std::exception& error) {
        std::cerr << "bench_game: " << error.what() << '\n';
        return 1;
    }
}
