/*
 * Plays the game by seeded chance. Each action restarts the game, interrupts it, fumbles at it, or
 * waits for controls and touches one that is picked by weight; then some time passes, the open
 * scenes are looked at again and the state is checked. The weights draw on the mood, on how often
 * a kind was tried in a scene and on how long the monkey has been stuck, which is why the tallies
 * of open scenes must be brought up to date after each wait. The choices here come from one set of
 * dice, so an added or reordered draw changes everything that follows for a given seed.
 */
#include "journeys/random/Monkey.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickflickable_p.h>
#include <cmath>

#include "engine/assets/Scenes.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "player/account/PlayerProfile.h"
#include "player/save/SaveDataManager.h"
#include "support/OpenableScenes.h"

namespace journeys {
namespace {

using support::Control;
using support::DriverError;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
// In seconds, from a blink to nine days; restarts, pauses and clock jumps all draw from this list.
constexpr double kAbsences[] = {1, 20, 4 * kMinute, 40 * kMinute, 5 * kHour, kDay, 3 * kDay, 9 * kDay};

constexpr const char* kFight = "ChampionshipScene";
constexpr double kLongestSearch = 25;
constexpr double kLongestWithoutControls = 120;
/// After this many actions in one scene the monkey looks for the way out, and no restart may free it.
constexpr int kRestless = 60;
// Check gives up once the longest stay exceeds this, so at the 1501st action.
constexpr int kTrapped = 1500;
constexpr std::size_t kTrailLength = 30;

/// The game says so when the player turns a sign-in down or asks for a friend who does not exist.
constexpr const char* kPlayersOwnDoing[] = {"Mobile Social: Login Failure", "User cancelled login", "ID not found"};

// Awkward input on purpose: line ends, blanks, markup with placeholders, quotes, letters outside
// ASCII, backspaces in an empty field, a number one below the smallest 32-bit integer, and 80 wide
// letters.
const std::vector<std::string> kTexts = {
    "Monkey\n", "Monkey",           "HARBOUR", "FIRSTSPARK",  "stillwater",        "   ", "<b>{0}%1{", "' OR 1=1; --",
    "Žofie 龍", "\b\b\b\b\b\b\b\b", "\n",      "-2147483649", std::string(80, 'W')};

using Kinds = std::set<std::string>;

/// Without a liking for these, few of the things that take several steps would ever be finished.
const Kinds kLeadsOn = {"tutorialTarget", "nextLine",       "continue",      "accept",          "confirm",
                        "claim",          "play",           "pack",          "reconnect",       "showResults",
                        "tallyContinue",  "stampsContinue", "startMiniGame", "confirmPurchase", "completeChapter"};
/// For a while the monkey is set on one of these, and leaves the screens that have nothing of it.
const std::vector<Kinds> kMoods = {
    {},
    {"home", "home.fight", "mode.SingleFight", "student", "card"},
    {"home", "home.fight", "mode.Ranked", "mode.TestDeck", "mode.HarbourCup", "mode.LanternTrial", "enterTournament",
     "student", "card"},
    {"dojo.VantorZel", "dojo.SorelDo", "build", "assign", "student", "claim", "expansion", "claimUpgrade"},
    {"dojo.VantorZel", "dojo.SorelDo", "select", "upgrade", "rush", "claimUpgrade", "info", "skin", "apply", "watch"},
    {"missions", "claim", "completeChapter", "enter"},
    {"home.deck", "deck", "students", "student", "card", "levelUp", "cardLevelUp", "saveDeck"},
    {"social", "challenge", "tabFriends", "status", "remove"},
    {"menu", "settings", "code", "send", "socialLogin", "avatar"},
    {"home.store", "store", "buy", "tab.Offer", "tab.Students", "starterPack", "buyStarterPack"},
};
// A mood lasts about this many actions on average, as each action has one chance in 50 to draw
// anew. The draw may give the same mood again.
constexpr int kActionsPerMood = 50;
const Kinds kLeadsOut = {"back", "close", "cancel", "decline", "home", "leave", "cancelSearch", "pause"};
// Controls with these beginnings keep their full name as their kind. Cut at the dot, "mode.Ranked"
// and "mode.TestDeck" would both be "mode", and no mood could prefer one of them.
constexpr const char* kDoors[] = {"home.", "dojo.", "mode.", "tab"};

bool IsHub(const std::string& scene) {
    return scene == "MainAccessScene" || scene == "BuildingScene";
}

/// The cells of a list count as one kind of control, so that a long list does not drown the buttons beside it.
std::string KindOf(const Control& control) {
    // "student.Tobiah" becomes "student", while "tab.Offer" stays whole. A name without a dot or
    // digit is kept as it is, because substr accepts npos as a length.
    const bool isDoor = std::ranges::any_of(kDoors, [&](const char* door) { return control.name.starts_with(door); });
    return isDoor ? control.name : control.name.substr(0, control.name.find_first_of(".0123456789"));
}

// True for an empty list as well, so a caller who needs an exit to be there must test for
// emptiness itself.
bool OnlyExits(const std::vector<Control>& controls) {
    return std::ranges::all_of(controls, [](const Control& control) { return kLeadsOut.contains(KindOf(control)); });
}

std::string Place(QPointF point) {
    return fmt::format("{:.0f} {:.0f}", point.x(), point.y());
}

/// Empty before the first scene has loaded.
std::string TopScene() {
    const std::vector<std::string> scenes = engine::Scenes::LoadedNames();
    return scenes.empty() ? "" : scenes.back();
}

/// A list that can still be moved: a finger with nothing else in reach tries that.
QQuickFlickable* MovableList() {
    for (QQuickFlickable* list : engine::FindAllInChildren<QQuickFlickable>(engine::Stage::Root())) {
        const bool longer = list->contentHeight() > list->height() || list->contentWidth() > list->width();
        if (list->isVisible() && list->isEnabled() && list->isInteractive() && longer) return list;
    }
    return nullptr;
}

// Covers types derived from the single-line text input too, but not multi-line editors. False when
// nothing has the focus.
bool FieldHasKeyboard() {
    const QQuickItem* focused = engine::Stage::Root()->window()->activeFocusItem();
    return focused && focused->inherits("QQuickTextInput");
}

}  // namespace

// The default restart goes straight to the driver; a test with more to do around a kill assigns
// its own. The game is held by reference and must outlive the monkey.
Monkey::Monkey(support::Driver& game, std::uint64_t seed)
    : restart([&game](double secondsAway) { game.Restart(secondsAway); }), _game(game), _dice(seed) {
    game.Log().IncludeWarnings();
    for (const char* line : kPlayersOwnDoing) game.AllowError(line);
}

// The counters go up first, so that the trail numbers the action under way. If the game quits
// while controls are awaited, nothing is touched, and the next call restarts it.
void Monkey::Act() {
    ++_actions;
    ++_actionsWithoutChange;
    if (_dice.OneIn(kActionsPerMood)) _mood = _dice.Below(std::ssize(kMoods));
    for (auto& [name, scene] : _open) ++scene.actions;

    // A restart closes every scene and would hide a screen that has no way out, so it is withheld
    // after a long stay. A fight is exempt, and a game that has quit is started again in any case.
    const bool mayRestart = LongestStay() < kRestless || _game.HasScene(kFight);
    if (_game.HasQuit() || (mayRestart && _dice.OneIn(actionsPerRestart))) {
        Restart(_dice.AnyOf(kAbsences));
    } else if (_dice.OneIn(50)) {
        // The chances are drawn in turn, each only if the one before failed: a fumble comes up in
        // about 49/50 * 1/6, or 16 percent, of the actions that do not restart.
        Interrupt();
    } else if (_dice.OneIn(6)) {
        Fumble(support::TouchableControls());
    } else if (const Controls controls = AwaitControls(); !controls.empty()) {
        Touch(controls);
    }
    // Time must pass before the check, so that the action can take effect and the scene tallies
    // are fresh.
    Linger();
    Check();
}

/// Empty when the game has quit meanwhile. A search for an opponent is mostly sat out, and so is a round of a fight.
Monkey::Controls Monkey::AwaitControls() {
    constexpr double kGlance = 0.5;
    // With no patience, one time in five, the monkey may leave a fight or cancel a search at the
    // first glance.
    const double patience = _dice.OneIn(5) ? 0 : kLongestSearch;
    for (double waited = 0; !_game.HasQuit(); waited += kGlance) {
        Controls controls = support::TouchableControls();
        const std::string top = TopScene();
        // Waiting out a round has no limit of its own but the one that throws below, whereas a
        // search is given up after 25 seconds and its exits are then returned.
        const bool mustGoOn = controls.empty() || (top == kFight && OnlyExits(controls) && patience > 0);
        const bool mayGoOn = top == "FightingMenu" && OnlyExits(controls) && waited < patience;
        if (!mustGoOn && !mayGoOn) return controls;
        // Reached only while there is still nothing to return. At half a second a glance it first
        // throws at 120.5.
        if (waited > kLongestWithoutControls) throw DriverError("Nothing leads on, and nothing happens");
        if (QQuickFlickable* list = controls.empty() ? MovableList() : nullptr) {
            const QPointF middle = engine::CentreOf(list);
            // The direction is drawn afresh for each pull, so a list that already rests at one end
            // soon gets moved the other way. In a list 500 high the finger travels 200.
            const double reach = _dice.OneIn(2) ? 0.4 : -0.4;
            const QPointF pull = list->contentHeight() > list->height() ? QPointF(0, reach * list->height())
                                                                        : QPointF(reach * list->width(), 0);
            Note(fmt::format("drag the list {} {}", Place(middle), Place(middle + pull)));
            _game.Drag(middle, middle + pull);
        }
        _game.Wait(kGlance);
        // Looked at on every glance, so that a scene that comes and goes during the wait still
        // counts as reached.
        WatchScenes();
    }
    return {};
}

/// Null for doing nothing, which gives controls that are still sliding in their chance against the way out.
const Control* Monkey::Choose(const Controls& controls) {
    const std::string scene = TopScene();
    std::map<std::string, int> alike;
    for (const Control& control : controls) ++alike[KindOf(control)];

    const Kinds& mood = kMoods[_mood];
    const bool inPlace = std::ranges::any_of(alike, [&](const auto& kind) { return mood.contains(kind.first); });
    // The empty mood never bores by itself; then only a long stay does.
    const bool bored = scene != kFight && (LongestStay() >= kRestless || (!inPlace && !mood.empty()));

    std::vector<double> weights;
    for (const Control& control : controls) {
        const std::string kind = KindOf(control);
        // A kind that leads on weighs 8 when new and 4 after three tries in this scene, any other
        // 1 and then 0.5. Tries are kept per scene, so the same button is fresh again elsewhere.
        double weight = (kLeadsOn.contains(kind) ? 8 : 1) / std::sqrt(1.0 + _tries[scene + kind]);
        // Replaces the weight rather than scaling it, so exits do not wear out with use.
        if (kLeadsOut.contains(kind)) weight = bored ? 1.5 : 0.15;
        // Added last, so it neither fades with tries nor passes over an exit that belongs to the
        // mood, such as "home".
        if (mood.contains(kind)) weight += 4;
        // Ten cards at weight 5 get 0.5 each and together count as much as one button of weight 5.
        weights.push_back(weight / alike[kind]);
    }
    // The entry past the last control stands for doing nothing. Against a lone exit of 0.15 it
    // wins more often than not; against a bored one of 1.5 it seldom does.
    weights.push_back(0.2);
    const std::size_t chosen = _dice.IndexBy(weights);
    if (chosen == controls.size()) return nullptr;
    ++_tries[scene + KindOf(controls[chosen])];
    // Points into the caller's list, which must stay alive while the result is used.
    return &controls[chosen];
}

void Monkey::Touch(const Controls& controls) {
    if (FieldHasKeyboard() && _dice.OneIn(2)) {
        const std::string& text = _dice.AnyOf(kTexts);
        // JSON escapes line ends and backspaces, which keeps the trail at one line an action.
        Note("type " + protocol::DumpJson(text));
        _game.Type(text);
    } else if (const Control* control = Choose(controls)) {
        Note(fmt::format("tap {} at {}", control->name, Place(control->point)));
        _game.TapAt(control->point);
    }
}

/// Whatever a finger does besides a clean tap.
void Monkey::Fumble(const Controls& controls) {
    const auto anyTarget = [&] {
        // The empty list is tested first, because there would be nothing to draw a control from.
        return controls.empty() || _dice.OneIn(4) ? AnyPlace() : _dice.AnyOf(controls).point;
    };
    // Both points are drawn before the choice, even for gestures that use one or none.
    const QPointF first = anyTarget();
    const QPointF second = anyTarget();
    switch (_dice.Below(7)) {
        case 0: Note("back"); return _game.Back();
        case 1:
            Note(fmt::format("drag {} {}", Place(first), Place(second)));
            return _game.Drag(first, second, _dice.Between(0.05, 0.5));
        case 2:
            Note("hold " + Place(first));
            _game.Press(first);
            _game.Wait(_dice.Between(0.3, 1.5));
            return _game.Release();
        // From -8 to 4 notches, so it leans towards one direction but can also turn back.
        case 3: Note("wheel " + Place(first)); return _game.Wheel(first, _dice.Below(13) - 8);
        case 4:
            Note("tap twice at " + Place(first));
            _game.TapAt(first);
            return _game.TapAt(first);
        case 5:
            Note(fmt::format("tap {} and at once {}", Place(first), Place(second)));
            _game.TapAt(first);
            return _game.TapAt(second);
        default:
            Note("back while pressing " + Place(first));
            _game.Press(first);
            _game.Back();
            return _game.Release();
    }
}

void Monkey::Interrupt() {
    const double seconds = _dice.AnyOf(kAbsences);
    if (_dice.OneIn(2)) {
        Note(fmt::format("pause {}", seconds));
        _game.Pause(seconds);
    } else {
        Note(fmt::format("clock +{}", seconds));
        _game.JumpClock(seconds);
    }
}

// The tallies of open scenes are not cleared here; WatchScenes drops them once their roots are
// gone.
void Monkey::Restart(double secondsAway) {
    Note(fmt::format("restart {}", secondsAway));
    ++_restarts;
    restart(secondsAway);
}

/// Mostly about as long as a pop-up takes to open, so that the next touch comes just before or just after that.
void Monkey::Linger() {
    const double longest = _dice.OneIn(25) ? 6 : 0.9;
    _game.Wait(_dice.OneIn(6) ? 0 : _dice.Between(0, longest));
    WatchScenes();
}

QPointF Monkey::AnyPlace() {
    const double x = _dice.Between(0, engine::Stage::Root()->width());
    return {x, _dice.Between(0, engine::Stage::Root()->height())};
}

void Monkey::WatchScenes() {
    // A QPointer turns null when its item is destroyed. The dead go first, or a scene that was
    // closed and opened again under the same name would keep its old tally.
    if (std::erase_if(_open, [](const auto& scene) { return !scene.second.root; }) > 0) _actionsWithoutChange = 0;
    for (const std::string& name : _game.Scenes()) {
        if (_open.try_emplace(name, engine::Scenes::Find(name)).second) _actionsWithoutChange = 0;
        _reached.insert(name);
    }
}

/// A hub stays open under its pop-ups, so there only the actions since anything opened or closed count.
int Monkey::LongestStay() const {
    int longest = _actionsWithoutChange;
    for (const auto& [name, scene] : _open) {
        // With the home scene open for 300 actions and a pop-up just opened the stay is 0, but a
        // store open for 70 actions gives 70, whatever opened above it.
        if (!IsHub(name)) longest = std::max(longest, scene.actions);
    }
    return longest;
}

void Monkey::Check() const {
    if (LongestStay() > kTrapped) throw DriverError(fmt::format("No way on was found in {} actions", kTrapped));
    // The profile is left alone during the start-up scene and while no scene is loaded.
    if (!_game.HasScene("InitScene") && !_game.Scenes().empty()) {
        const player::PlayerProfile& account = *player::PlayerProfile::Instance();
        if (std::min({account.SoftCurrency(), account.HardCurrency(), account.Energy()}) < 0) {
            throw DriverError("A balance is negative");
        }
    }
}

// Called before the action is carried out, so when that throws, the trail ends with the action to
// blame.
void Monkey::Note(const std::string& action) {
    _trail.push_back(fmt::format("{} [{}] {}", _actions, fmt::join(_game.Scenes(), " "), action));
    spdlog::info("Monkey: {}", _trail.back());
    if (_trail.size() > kTrailLength) _trail.pop_front();
}

// The count of scenes may include some that are not in the openable list, so it and the missed
// ones need not add up to that list's length.
std::string Monkey::Summary() const {
    std::vector<std::string> missed;
    for (const auto scene : support::OpenableScenes()) {
        const std::string name = protocol::EnumName(scene);
        if (!_reached.contains(name)) missed.push_back(name);
    }
    return fmt::format("{} actions, {} restarts, {} scenes. Not reached: {}", _actions, _restarts, _reached.size(),
                       fmt::join(missed, " "));
}

// Reads the live screen, so call it while the game still runs.
std::string Monkey::Trail() const {
    std::vector<std::string> names;
    for (const Control& control : support::TouchableControls()) names.push_back(control.name);
    return fmt::format("  {}\nScenes: {}\nControls: {}\nTexts: {}", fmt::join(_trail, "\n  "),
                       fmt::join(_game.Scenes(), " "), fmt::join(names, " "),
                       fmt::join(support::VisibleTexts(engine::Stage::Root()), " | "));
}

}  // namespace journeys
