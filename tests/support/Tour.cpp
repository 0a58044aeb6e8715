/*
 * Reads the tour's `.play` files and replays them on a driver. A TourLeg keeps the lines of one
 * file and lists the views they name; Play checks and announces the views itself and hands the
 * other lines to a Guide. The Guide looks up the first word in its own table and leaves unknown
 * words to RunCommand. One Guide serves a whole Play, so rivals and rewritten answers set up by
 * one line are still there for later lines.
 */
#include "support/Tour.h"

#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "devtools/screen/DebugScreenController.h"
#include "player/progress/VZProfile.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "support/BackendTap.h"
#include "support/Commands.h"
#include "support/Stranger.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace support {
namespace {

using Words = std::vector<std::string>;

constexpr double kSettle = 0.7;
// Bounds the game time that Reach spends in its settling steps: at 0.7 a turn it gives up after
// about 1286 turns.
constexpr double kLongestWay = 900;

// Splits at whitespace and knows no quotes, so JSON given to `room` or `building` must be written
// without spaces, or only its first piece would be parsed. A blank line gives no words.
Words Split(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Carries out the commands that the tour adds to the play-test ones, and keeps what they set up.
class Guide {
public:
    explicit Guide(Driver& driver) : _driver(driver) {}

    // Needs a line with at least one word, since it looks at the first; Play skips blank lines
    // before it gets here.
    void Run(const std::string& line) {
        static const std::map<std::string, void (Guide::*)(const Words&)> commands = {
            {"touch", &Guide::Touch},    {"reach", &Guide::Reach},
            {"debug", &Guide::Debug},    {"open", &Guide::Open},
            {"answer", &Guide::Answer},  {"rival", &Guide::Rival},
            {"pick", &Guide::PickCards}, {"dismiss", &Guide::Dismiss},
            {"room", &Guide::SaveRoom},  {"building", &Guide::SaveBuilding}};
        const Words words = Split(line);
        const auto command = commands.find(words.front());
        // Passes the whole line, not the words, so that RunCommand can divide it in its own way.
        if (command == commands.end()) return RunCommand(_driver, line, std::clog);
        (this->*command->second)({words.begin() + 1, words.end()});
    }

private:
    void Touch(const Words& controls) {
        for (const std::string& control : controls) {
            _driver.Tap(control, 30);
            _driver.Wait(kSettle);
        }
    }

    // The first word is the goal, a scene or a control, and the rest are controls in order of
    // preference. Each turn taps the first of them that can be tapped: with `reach Goal a b`, b is
    // tapped only while a cannot be.
    void Reach(const Words& words) {
        const std::string& goal = words.at(0);
        const auto arrived = [&] { return _driver.HasScene(goal) || _driver.IsShown(goal); };
        for (double spent = 0; !arrived(); spent += kSettle) {
            if (spent > kLongestWay) throw DriverError(fmt::format("stuck in {}", fmt::join(_driver.Scenes(), ", ")));
            const auto next = std::find_if(words.begin() + 1, words.end(),
                                           [this](const std::string& control) { return _driver.CanTap(control); });
            // A fight's cards have to be chosen before the choice is accepted.
            if (next != words.end() && *next == "ChampionshipScene/accept") PickCards({});
            // Asks again because picking cards lets the game run on, and the button may have gone
            // meanwhile.
            if (next != words.end() && _driver.CanTap(*next)) _driver.Tap(*next);
            // Steps frame by frame rather than in one wait, so that it stops on the frame in which
            // the goal appears and taps nothing beyond it.
            for (double waited = 0; waited < kSettle && !arrived(); waited += Driver::kFrame) _driver.Step();
        }
    }

    // Taps each touchable card once, without asking what it costs. The first wait lets the cards
    // come to rest before their points are read, the last lets the choice take effect.
    void PickCards(const Words&) {
        _driver.Wait(kSettle);
        for (const Control& control : TouchableControls()) {
            if (control.name.starts_with("card.")) _driver.TapAt(control.point);
        }
        _driver.Wait(kSettle);
    }

    void Dismiss(const Words&) { CloseAllPopups(_driver); }

    void SaveRoom(const Words& words) {
        using State = player::RoomSaveState;
        const auto room = std::make_shared<State>(protocol::FromJsonText<State>(words.at(0)));
        // These two fields override whatever the JSON says: the room counts as built as its own
        // type and has no work in progress.
        room->ConstructionType = room->Type;
        room->CurrentState = building::RoomState::Idle;
        player::VZProfile::Instance()->SaveRoomState(room);
    }

    void SaveBuilding(const Words& words) {
        using State = player::BuildingSaveState;
        player::VZProfile::Instance()->SaveBuilding(
            std::make_shared<State>(protocol::FromJsonText<State>(words.at(0))));
    }

    void Debug(const Words& words) {
        Open({"DebugScene"});
        _driver.Tap("debugInput");
        if (words.size() > 1) _driver.Type(words[1]);
        // The first word names a method of the controller, called through Qt's meta-object system,
        // so only slots and invokable methods can be reached. The call returns false when there is
        // none of that name.
        if (!QMetaObject::invokeMethod(engine::FindObjectOfType<devtools::DebugScreenController>(),
                                       words.at(0).c_str()))
            throw DriverError("The debug screen has no such command");
        _driver.Wait(kSettle);
        // A command may itself lead to another scene, so the way back is taken only if the debug
        // scene is still on top.
        if (_driver.Scenes().back() == "DebugScene") Touch({"DebugScene/back"});
    }

    void Open(const Words& words) {
        tools::OpenPopup(protocol::FromJson<tools::SceneIdentifier>(words.at(0)));
        _driver.UntilScene(words[0]);
    }

    void Answer(const Words& words) {
        _backend.Attach();
        // The text is copied into the closure, because `words` ends with this line of the tour
        // while the rewrite is meant for a later answer. It is stored as a JSON string.
        _backend.Rewrite(words.at(0),
                         [text = words.at(1)](protocol::Json& result) { result["FunctionResult"] = text; });
    }

    void Rival(const Words& words) {
        // Creates the rival at the first mention of the name; later lines with the same name go on
        // with the same one.
        social::Stranger& rival = _rivals.try_emplace(words.at(0), words[0]).first->second;
        for (const std::string& word : std::span(words).subspan(1)) {
            // "status=2" gives the key "status" and the value "2". A word without '=' is both key
            // and value, because npos + 1 wraps round to 0.
            const std::string key = word.substr(0, word.find('='));
            const std::string value = word.substr(word.find('=') + 1);
            if (word == "befriends") {
                rival.Befriend();
            } else if (word == "asks") {
                rival.AskForFriendship();
            } else if (word == "challenges") {
                rival.Challenge();
            } else if (key == "status") {
                rival.SetStatus(static_cast<social::PlayerStatus>(std::stoi(value)));
            } else if (key == "avatar") {
                rival.avatarAddress = "staff_image_medium_" + value;
                rival.Call(protocol::UpdateAvatarUrlRequest{rival.avatarAddress + "::AvatarFrame.Plain"});
            } else {
                // Any other key is taken as the name of a score, and std::stoi throws if no number
                // follows it.
                rival.Score(key, std::stoi(value));
            }
            // Lets the game run a frame between words, so that they take effect one after another.
            _driver.Step();
        }
    }

    Driver& _driver;
    BackendTap _backend;
    std::map<std::string, social::Stranger> _rivals;
};

}  // namespace

std::vector<TourLeg> TourLeg::All() {
    std::vector<TourLeg> legs;
    for (const auto& file : std::filesystem::directory_iterator(VZ_TOUR_FOLDER)) {
        if (file.path().extension() == ".play") legs.emplace_back(file.path());
    }
    // The order of a directory listing is unspecified; sorting by name makes each run play the
    // legs in the same order.
    std::ranges::sort(legs, {}, &TourLeg::Name);
    return legs;
}

TourLeg::TourLeg(const std::filesystem::path& file) : _name(file.stem()) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (const Words words = Split(line); words.size() == 2 && words[0] == "view") _views.push_back(words[1]);
        // Blank lines are kept too, so that an index plus one is the line's number in the file, as
        // Play reports it.
        _lines.push_back(line);
    }
}

void TourLeg::Play(Driver& driver, const Onlooker& onlooker, const std::string& lastView) const {
    Guide guide(driver);
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        const Words words = Split(_lines[index]);
        if (words.empty()) continue;
        try {
            if (words[0] != "view") {
                guide.Run(_lines[index]);
                continue;
            }
            const std::string& view = words.at(1);
            // Only the scene is checked: for "Store.offers" the scene "Store" must be open, and
            // the part after the dot is just a name for the picture.
            if (!driver.HasScene(SceneOf(view)))
                throw DriverError(fmt::format("the open scenes are {}", fmt::join(driver.Scenes(), ", ")));
            if (onlooker) onlooker(view);
            // The onlooker has been told by now, so the last view is included. An empty `lastView`
            // equals no word, and the leg then plays to its end.
            if (view == lastView) return;
        } catch (const std::exception& error) {
            // Turns any standard exception, such as one from `at` or std::stoi, into a DriverError
            // that says where it arose, in the form "leg.play:7: the line: the reason".
            throw DriverError(fmt::format("{}.play:{}: {}: {}", _name, index + 1, _lines[index], error.what()));
        }
    }
}

}  // namespace support
