// Measures the game as a player meets it: drawn at 1280x720 on whatever OpenGL the display offers (on a machine without
// a graphics card, Mesa's CPU rasteriser). Launches run in processes of their own, on one returning player's data.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <map>

#include "Measures.h"
#include "building/catalogue/RoomType.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Picture.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "shell/config/GameConfig.h"
#include "support/Errands.h"
#include "support/Navigation.h"
#include "support/Plans.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace {

using bench::Percentile;
using bench::Report;

using Clock = std::chrono::steady_clock;
using player::StaffDojo;

const QSize kWindow(1280, 720);
constexpr int kLaunches = 3;
constexpr int kMeasuredFrames = 90;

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

/// The microseconds of each of that many frames, played without drawing. The work of other threads goes on beside
/// them, as on a player's device, and a frame pays for it only where it waits for it.
std::vector<double> TimeFrames(support::Driver& game, int frames, const std::function<void()>& between = {}) {
    game.WaitForBackground(false);
    const QScopeGuard waitAgain([&] { game.WaitForBackground(true); });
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

/// A pop-up and the controls that open it, the last of them the one that is timed.
struct PopUp {
    std::vector<std::string> controls;
    std::string scene;
};

/// The pop-ups that the home screen opens.
const std::vector<PopUp> kHomePopUps = {
    {{"menu", "settings"}, "Settings"},
    {{"seasonPass"}, "SeasonPassScreen"},
    {{"missions"}, "MissionsScene"},
    {{"social"}, "SocialScreen"},
    {{"profile"}, "PlayerProfile"},
    {{"home.store"}, "StoreScreen"},
    {{"students"}, "StudentCollectionScreen"},
    {{"home.deck"}, "DeckManagerScreen"},
};

/// The pop-ups that the building opens: its top bar's, and a room's information.
const std::vector<PopUp> kBuildingPopUps = {
    {{"menu", "settings"}, "Settings"}, {{"seasonPass"}, "SeasonPassScreen"},
    {{"missions"}, "MissionsScene"},    {{"social"}, "SocialScreen"},
    {{"store"}, "StoreScreen"},         {{"students"}, "StudentCollectionScreen"},
    {{"deck"}, "DeckManagerScreen"},    {{"room.0/select", "roomMenu/info"}, "RoomInfo"},
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Whether `item` is drawn on the window: it and all that holds it visible and not wholly transparent, and some of it
/// inside the window and inside every clip that holds it.
bool IsDrawn(const QQuickItem* item) {
    QRectF shown = item->mapRectToScene(item->boundingRect());
    shown &= QRectF(QPointF(), item->window()->size());
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (!holder->isVisible() || holder->opacity() <= 0) return false;
        if (holder != item && holder->clip()) shown &= holder->mapRectToScene(holder->clipRect());
    }
    return !shown.isEmpty();
}

bool CoversTheWindow(const QQuickItem* item) {
    const QRectF area = item->mapRectToScene(item->boundingRect());
    return area.contains(QRectF(QPointF(), item->window()->size()));
}

/// Whether the last drawing showed a text or a picture, other than a backdrop, of `item` or below it: one that had
/// something to draw, such as a decoded picture or a text that is not empty.
bool ShowsTextOrPicture(const QQuickItem* item) {
    const bool text = qobject_cast<const QQuickText*>(item);
    const bool picture = qobject_cast<const engine::Picture*>(item) && !CoversTheWindow(item);
    if ((text || picture) && QQuickItemPrivate::get(item)->paintNode && IsDrawn(item)) return true;
    const auto children = item->childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsTextOrPicture(child); });
}

/// The main panel of a pop-up, where its own content lies: the body of its frame (the outermost visible item that has
/// one), below the scrim, the backdrop and the header; without a frame, the largest of the scene's items that does not
/// cover the whole window, as a backdrop, its motes and a scrim do.
const QQuickItem* MainPanelOf(const QQuickItem* root) {
    std::vector<const QQuickItem*> level{root};
    while (!level.empty()) {
        std::vector<const QQuickItem*> below;
        for (const QQuickItem* item : level) {
            if (!item->isVisible()) continue;
            if (const auto* body = item->property("body").value<QQuickItem*>()) return body;
            std::ranges::copy(item->childItems(), std::back_inserter(below));
        }
        level = std::move(below);
    }
    const QQuickItem* largest = root;
    double largestArea = 0;
    for (const QQuickItem* child : root->childItems()) {
        const QRectF area = child->mapRectToScene(child->boundingRect());
        if (!CoversTheWindow(child) && area.width() * area.height() > largestArea) {
            largest = child;
            largestArea = area.width() * area.height();
        }
    }
    return largest;
}

/// Whether the pop-up's own content was in the last drawing: its main panel drawn, and at least one text or picture
/// in it. A scene that waits, transparent, for its data, a dim backdrop, or a frame whose body is still empty or
/// undecoded, is not on show yet. One rule for every pop-up, so that none is timed to less of itself than another.
bool IsOnShow(const std::string& popUp) {
    const QQuickItem* root = engine::Scenes::Find(popUp);
    return root && ShowsTextOrPicture(MainPanelOf(root));
}

/// How long a pop-up took to its first drawn frame.
struct Opening {
    std::string popUp;
    double fromRequest = 0;
    double fromTap = 0;
};

/// Taps the control that opens the pop-up, over a screen that has been drawn already, and draws until it shows. The
/// frame in which the tap lands is drawn, as a player's is, so a pop-up made in it can show in it; after it every
/// `drawsOneFrameIn`th frame played is drawn again.
Opening TimeOpening(support::Driver& game, const std::string& control, const std::string& popUp,
                    const std::string& where, int drawsOneFrameIn = 0) {
    // Else the first pop-up would also pay for the first drawing of the screen below it.
    int drawn = 0;
    game.DrawUntil([&] { return ++drawn == 3; }, "the screen below " + popUp);
    // Down in one frame and up in the next, which asks for the pop-up.
    game.Press(game.Find(control).point);
    const auto tapped = Clock::now();
    auto requested = tapped;
    game.DrawWhilePlaying(1);
    game.Release();
    game.DrawWhilePlaying(drawsOneFrameIn);
    // Big buttons bounce before they ask for their pop-up.
    if (!tools::TransitionManager::IsWorking() && !game.HasScene(popUp)) {
        game.DrawUntil([&] { return tools::TransitionManager::IsWorking() || game.HasScene(popUp); }, popUp, 10);
        requested = Clock::now();
    }
    if (!IsOnShow(popUp)) game.DrawUntil([&] { return IsOnShow(popUp); }, popUp, 10);
    const Opening opening{popUp + " (" + where + ")", MillisecondsSince(requested), MillisecondsSince(tapped)};
    std::cerr << fmt::format("bench_game: {} opens in {:.1f} ms ({:.1f} ms after the tap)\n", opening.popUp,
                             opening.fromRequest, opening.fromTap);
    return opening;
}

/// A pop-up that could not be opened, and why.
struct Unopened {
    std::string popUp;
    std::string why;
};

/// Why a control cannot be tapped: the game shows no such control, or something covers it or holds it back.
std::string WhyNotTappable(const support::Driver& game, const std::string& control) {
    if (game.IsShown(control)) return "its control " + control + " is covered or out of reach";
    std::string why = "its control " + control + " is not shown";
    if (control == "seasonPass" && !shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent()) {
        why += ", as no season is current on " + tools::Now().ToIso().substr(0, 10);
    }
    return why;
}

/// Opens each pop-up from the place that `goThere` leads back to, and closes it again.
void TimeOpenings(support::Driver& game, const std::vector<PopUp>& popUps, const std::string& where,
                  const std::function<void()>& goThere, std::vector<Opening>& openings, std::vector<Unopened>& unopened,
                  int drawsOneFrameIn = 0) {
    for (const auto& [controls, popUp] : popUps) {
        goThere();
        for (std::size_t control = 0; control + 1 < controls.size(); ++control) {
            if (game.CanTap(controls[control])) game.Tap(controls[control]);
        }
        // A menu that the controls before it open slides in.
        for (int glance = 0; glance < 20 && !game.CanTap(controls.back()); ++glance) game.Wait(0.1);
        if (game.CanTap(controls.back())) {
            openings.push_back(TimeOpening(game, controls.back(), popUp, where, drawsOneFrameIn));
            game.Wait(1);
        } else {
            unopened.push_back({popUp + " (" + where + ")", WhyNotTappable(game, controls.back())});
        }
        support::CloseAllPopups(game);
        if (game.IsShown("roomMenu")) game.Back();
    }
}

/// How many could not be opened, naming the first of each kind and why.
void ReportUnopened(std::string_view name, const std::vector<Unopened>& unopened, std::string_view among) {
    std::vector<std::string> kinds;
    for (const auto& [popUp, why] : unopened) {
        const std::string kind = popUp + ": " + why;
        if (std::ranges::none_of(kinds, [&](const std::string& known) { return known.starts_with(popUp + ":"); })) {
            kinds.push_back(kind);
        }
    }
    Report(name, static_cast<double>(unopened.size()),
           fmt::format("pop-ups that could not be opened, {}{}{}", among, kinds.empty() ? "" : "; first ",
                       fmt::join(kinds, "; ")));
}

/// The slowest and the median, from the request and from the tap.
void ReportOpenings(const std::vector<Opening>& openings) {
    if (openings.empty()) throw std::runtime_error("no pop-up opened");
    const auto median = [&](double Opening::*time) {
        std::vector<double> times;
        for (const Opening& opening : openings) times.push_back(opening.*time);
        return Percentile(times, 0.5);
    };
    const auto slowest = [&](double Opening::*time) { return *std::ranges::max_element(openings, std::less{}, time); };
    const std::string over = fmt::format("over {} pop-ups of home, the building and the fight", openings.size());
    const Opening slowestAsked = slowest(&Opening::fromRequest);
    const Opening slowestTapped = slowest(&Opening::fromTap);
    Report("popup_open_ms", slowestAsked.fromRequest,
           "ms, the slowest pop-up, its request to its first drawn frame: " + slowestAsked.popUp);
    Report("popup_open_median_ms", median(&Opening::fromRequest), "ms, the same, the median " + over);
    Report("popup_tap_ms", slowestTapped.fromTap, "ms, the slowest pop-up from the tap: " + slowestTapped.popUp);
    Report("popup_tap_median_ms", median(&Opening::fromTap), "ms, the same, the median " + over);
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

void MeasureBuilding(support::Driver& game, std::vector<double>& logic, std::vector<Opening>& openings,
                     std::vector<Unopened>& unopened) {
    FillTheBuilding(game);
    support::EnterDojo(game, StaffDojo::VantorZel);
    game.Wait(2);
    const auto frames = TimeFrames(game, 300);
    std::cerr << fmt::format("bench_game: a building frame takes {:.0f} us at the 99th percentile\n",
                             Percentile(frames, 0.99));
    std::ranges::copy(frames, std::back_inserter(logic));
    Report("building_fps", game.MeasureFrameRate(kMeasuredFrames), "frames/s, the whole building, 1280x720");
    TimeOpenings(
        game, kBuildingPopUps, "building", [&] { support::EnterDojo(game, StaffDojo::VantorZel); }, openings, unopened);
    support::GoHome(game);
}

/// Enough energy and a rested student for the next fight. The energy comes as it does to a player who leaves the game
/// for an hour: a jump of the clock alone would credit a single frame's worth, and the clock would run months ahead,
/// past the seasons that the server scheduled around the start.
void Refresh(support::Driver& game) {
    auto& account = *player::PlayerProfile::Instance();
    while (account.Energy() < 5) game.Pause(3600);
    while (support::PlanFight(StaffDojo::VantorZel).student.empty()) game.JumpClock(600);
}

/// One fight on screen, drawn while each round is acted out, with its pause menu's settings and its results opened.
void MeasureFight(support::Driver& game, std::vector<double>& logic, std::vector<Opening>& openings) {
    Refresh(game);
    support::GoHome(game);
    support::TapInTurn(game,
                       {"home.fight", "mode.SingleFight", "student." + support::BestStudentOf(StaffDojo::VantorZel)});
    game.Until([&] { return game.CanTap("accept"); }, "the first hand", 600);
    game.Tap("pause");
    openings.push_back(TimeOpening(game, "settings", "Settings", "fight"));
    game.Wait(1);
    game.Back();
    game.Until([&] { return !game.HasScene("Settings"); }, "the settings to close");
    game.Tap("resume");
    std::vector<double> rates, frames;
    while (support::PlayRound(game)) {
        rates.push_back(game.MeasureFrameRate(kMeasuredFrames / 3));
        std::ranges::copy(TimeFrames(game, 60), std::back_inserter(frames));
    }
    Report("fight_frame_p99_us", Percentile(frames, 0.99),
           "us, one frame of a fight without drawing (99th percentile)");
    std::ranges::copy(frames, std::back_inserter(logic));
    Report("fight_fps", Percentile(rates, 0.5), "frames/s, a fight as its rounds are acted out, 1280x720 (median)");
    Report("game_rss_mb", ResidentMegabytes("VmHWM"), "MB, the peak, once a fight has been drawn");
    game.Wait(1);
    openings.push_back(TimeOpening(game, "showResults", "FightingTally", "fight"));
    support::Settle(game);
}

/// Fights drawn one frame in this many, with two of home's pop-ups opened between them.
constexpr int kGrowthDrawsOneFrameIn = 3;
constexpr int kGrowthPopUpsBetween = 2;
/// Fights of the long run, unless `long N` asks for another count.
constexpr int kGrowthFights = 60;
/// Resident memory is read after every this many fights.
constexpr int kGrowthReadEvery = 10;

std::size_t CountObjects(const QObject& holder) {
    std::size_t count = 1;
    for (const QObject* child : holder.children()) count += CountObjects(*child);
    return count;
}

void MeasureGrowth(support::Driver& game, int fights) {
    game.DrawWhilePlaying(kGrowthDrawsOneFrameIn);
    std::map<int, double> resident;
    std::map<int, std::size_t> objects;
    std::size_t next = 0;
    std::vector<Opening> unreported;
    std::vector<Unopened> unopened;
    for (int fight = 1; fight <= fights; ++fight) {
        Refresh(game);
        support::Fight(game, "SingleFight", support::PlanFight(StaffDojo::VantorZel).student);
        support::CloseAllPopups(game);
        std::vector<PopUp> between;
        for (int popUp = 0; popUp < kGrowthPopUpsBetween; ++popUp) {
            between.push_back(kHomePopUps[next++ % kHomePopUps.size()]);
        }
        TimeOpenings(
            game, between, "home", [&] { support::GoHome(game); }, unreported, unopened, kGrowthDrawsOneFrameIn);
        if (fight % kGrowthReadEvery == 0) {
            resident[fight] = ResidentMegabytes("VmRSS");
            objects[fight] = CountObjects(engine::Runtime::Current().Window());
            std::cerr << fmt::format(
                "bench_game: {:.1f} MB resident ({:.1f} MB of it allocated) after {} fights, {} objects in the "
                "window, the game clock at {}\n",
                resident[fight], static_cast<double>(mallinfo2().uordblks) / (1024 * 1024), fight, objects[fight],
                tools::Now().ToIso().substr(0, 16));
        }
    }
    game.DrawWhilePlaying(0);
    const auto growth = [&](int from, int to) {
        return fmt::format("{:.0f} to {:.0f} MB", resident.at(from), resident.at(to));
    };
    const int first = kGrowthReadEvery, last = fights, lateFrom = last - 2 * kGrowthReadEvery;
    Report("rss_growth_percent", (resident.at(last) / resident.at(first) - 1) * 100,
           fmt::format("%, resident memory from the {}th to the {}th drawn fight, pop-ups between them ({})", first,
                       last, growth(first, last)));
    Report("rss_late_growth_percent", (resident.at(last) / resident.at(lateFrom) - 1) * 100,
           fmt::format("%, the same from the {}th ({}), where it levels off: what still grows is Qt's pool of draw "
                       "batches, which grows to the most that a screen has needed and stays; the window holds {} "
                       "objects after the {}th and {} after the {}th",
                       lateFrom, growth(lateFrom, last), objects.at(first), first, objects.at(last), last));
    ReportUnopened("popup_unopened_long", unopened,
                   fmt::format("of {} tried in the long run", kGrowthPopUpsBetween * fights));
}

struct Measures {
    bool launches = true;
    /// Fights of the long run; none leaves it out.
    int growthFights = kGrowthFights;
};

int MeasureInThisProcess(int& argc, char** argv, Measures measures) {
    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    if (measures.launches) MeasureLaunches();

    support::Driver game({.draw = true, .windowSize = kWindow, .throwsOnProblems = false});
    support::StartAsVeteran(game, "bench");
    player::PlayerProfile::Instance()->ModifySoftCurrency(100'000);
    std::vector<Opening> openings;
    std::vector<Unopened> unopened;
    TimeOpenings(
        game, kHomePopUps, "home", [&] { support::GoHome(game); }, openings, unopened);
    std::vector<double> logic;
    MeasureBuilding(game, logic, openings, unopened);
    MeasureFight(game, logic, openings);
    ReportOpenings(openings);
    ReportUnopened("popup_unopened", unopened,
                   fmt::format("of {} of home and the building", kHomePopUps.size() + kBuildingPopUps.size()));
    Report("logic_p99_us", Percentile(logic, 0.99), "us, one frame without drawing, a fight and a full building");
    if (measures.growthFights > 0) MeasureGrowth(game, measures.growthFights);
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
        // `quick` leaves out the launches and the long run, to profile the rest; `long N` plays N fights in the long
        // run and leaves out the launches, to follow memory further.
        if (mode == "quick") return MeasureInThisProcess(argc, argv, {.launches = false, .growthFights = 0});
        if (mode == "long" && argc > 2 && std::atoi(argv[2]) >= 3 * kGrowthReadEvery &&
            std::atoi(argv[2]) % kGrowthReadEvery == 0)
            return MeasureInThisProcess(argc, argv, {.launches = false, .growthFights = std::atoi(argv[2])});
        if (!mode.empty()) {
            std::cerr << fmt::format(
                "bench_game: run with no argument, `quick`, or `long N` where N is a multiple of {} from {}\n",
                kGrowthReadEvery, 3 * kGrowthReadEvery);
            return 2;
        }
        return MeasureInThisProcess(argc, argv, {});
    } catch (const std::exception& error) {
        std::cerr << "bench_game: " << error.what() << '\n';
        return 1;
    }
}
