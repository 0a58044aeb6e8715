#include "support/Commands.h"

#include "progression/narrative/Narrative.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/CampaignPlayer.h"
#include "support/Navigation.h"
#include "support/Newcomer.h"
#include "support/Veteran.h"

namespace support {

const char* const kCommandHelp = R"(Commands, one a line; places are on the 1920x1080 stage:
  tap NAME | X Y            NAME is an objectName, OUTER/INNER, or NAME#2 for the third
  hold NAME | X Y SECONDS
  drag X Y TO_X TO_Y [SECONDS]
  wheel X Y NOTCHES
  type TEXT
  back
  wait SECONDS
  until SCENE [SECONDS]
  await NAME [SECONDS]      until that control can be touched
  clock +SECONDS
  pause SECONDS             in the background for that long
  restart [SECONDS]         kill the game, and start it that much later
  veteran [NAME]            from a first start to the home screen, past the tutorial
  campaign [CHAPTERS]       from a first start, really play that many chapters (default: all), and print their cost
  tutorial [ID]             from a first start, or from where it last stopped (pressing Play after a restart), play
                            the tutorial as a new player until the box or story scene of that id is on screen
                            (default: to its end)
  home                      from a restart to the home screen, past what opens over it; a new player's tutorial box
                            stays, for only the player's taps close it
  settle                    tap through what follows until the home screen or the building is uncovered
  round                     play one round of the fight
  fight                     play the fight to its verdict, and print that
  reveals                   tap through reward reveals
  scenes
  controls                  what can be touched now
  texts                     what can be read now
  text NAME                 what that item says
  rate FRAMES               draws that many frames and prints the frames per second; needs --draw
  shot FILE.png             needs --draw)";

namespace {

class Arguments {
public:
    explicit Arguments(const QString& text) : _text(text), _words(text.split(' ', Qt::SkipEmptyParts)) {}

    std::string Rest() const { return _text.toStdString(); }
    qsizetype Count() const { return _words.size(); }

    std::string Word(qsizetype index) const {
        if (index >= Count()) throw DriverError("An argument is missing");
        return _words[index].toStdString();
    }

    double Number(qsizetype index) const {
        bool valid = false;
        const double number = QString::fromStdString(Word(index)).toDouble(&valid);
        if (!valid || !std::isfinite(number)) throw DriverError("\"" + Word(index) + "\" is not a number");
        return number;
    }

    double Seconds(qsizetype index, std::optional<double> fallback = {}) const {
        const double seconds = index >= Count() && fallback ? *fallback : Number(index);
        if (seconds < 0) throw DriverError("Time only runs forwards");
        return seconds;
    }

    QPointF Point(qsizetype index) const { return {Number(index), Number(index + 1)}; }

private:
    QString _text;
    QStringList _words;
};

struct Call {
    Driver& driver;
    Arguments arguments;
    std::ostream& output;
};

void Tap(const Call& call) {
    const auto& [driver, arguments, output] = call;
    arguments.Count() == 2 ? driver.TapAt(arguments.Point(0)) : driver.Tap(arguments.Word(0));
}

void Hold(const Call& call) {
    const auto& [driver, arguments, output] = call;
    const bool byPlace = arguments.Count() == 3;
    driver.Press(byPlace ? arguments.Point(0) : driver.Find(arguments.Word(0)).point);
    driver.Wait(arguments.Seconds(byPlace ? 2 : 1));
    driver.Release();
}

void ListControls(const Call& call) {
    for (const auto& [name, text, bounds, point, item] : TouchableControls()) {
        call.output << fmt::format("{}\t{:.0f},{:.0f} {:.0f}x{:.0f}\t{}\n", name, bounds.x(), bounds.y(),
                                   bounds.width(), bounds.height(), text);
    }
}

void PlayCampaign(const Call& call) {
    const int chapters = call.arguments.Count() ? qRound(call.arguments.Number(0)) : std::numeric_limits<int>::max();
    CampaignPlayer player(call.driver);
    call.output << ChapterReport::kHeading << '\n';
    for (int played = 0; played < chapters && player.HasChaptersLeft(); ++played) {
        call.output << player.PlayChapter().Line() << std::endl;
    }
}

/// One new player for the whole script, so that the tutorial can be played on from where it was stopped, and whether
/// the game was restarted since they last played it.
struct TutorialPlayer {
    std::unique_ptr<Newcomer> player;
    bool restarted = false;
};

std::map<Driver*, TutorialPlayer>& TutorialPlayers() {
    static std::map<Driver*, TutorialPlayer> players;
    return players;
}

void Restart(const Call& call) {
    call.driver.Restart(call.arguments.Seconds(0, 0));
    TutorialPlayers()[&call.driver].restarted = true;
}

// A restarted game waits on its title screen, as after a kill on a device, until the player presses Play.
void PlayTutorial(const Call& call) {
    auto& [player, restarted] = TutorialPlayers()[&call.driver];
    if (!player) {
        player = std::make_unique<Newcomer>(call.driver);
    } else if (std::exchange(restarted, false) && (call.driver.Scenes().empty() || call.driver.HasScene("InitScene"))) {
        player->PressPlay();
    }
    if (!call.arguments.Count()) return player->PlayTheTutorial();
    const std::string id = call.arguments.Word(0);
    player->PlayTheTutorialUntil([&] {
        const auto* shown = progression::NarrativeManager::Instance()->CurrentNarrative();
        const bool open = call.driver.HasScene("GodBoxScene") || call.driver.HasScene("NarrativeScene");
        return open && shown && shown->NarrativeID == id;
    });
}

// The tutorial's boxes are no pop-ups: a player cannot close one but by doing what it asks, so coming home leaves it.
void ComeHome(const Call& call) {
    PassFirstScreens(call.driver);
    if (shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) return ReturnHome(call.driver);
    auto& [player, restarted] = TutorialPlayers()[&call.driver];
    restarted = false;
    if (player) {
        player->PressPlay();
    } else {
        player = std::make_unique<Newcomer>(call.driver);
    }
    call.driver.UntilScene("MainAccessScene");
}

void Shot(const Call& call) {
    const std::string file = call.arguments.Word(0);
    if (!call.driver.Picture().save(QString::fromStdString(file))) throw DriverError("Could not write " + file);
}

const std::map<QString, void (*)(const Call&)> kCommands = {
    {"tap", Tap},
    {"hold", Hold},
    {"drag",
     [](const Call& c) { c.driver.Drag(c.arguments.Point(0), c.arguments.Point(2), c.arguments.Seconds(4, 0.3)); }},
    {"wheel", [](const Call& c) { c.driver.Wheel(c.arguments.Point(0), qRound(c.arguments.Number(2))); }},
    {"type", [](const Call& c) { c.driver.Type(c.arguments.Rest()); }},
    {"back", [](const Call& c) { c.driver.Back(); }},
    {"wait", [](const Call& c) { c.driver.Wait(c.arguments.Seconds(0)); }},
    {"until", [](const Call& c) { c.driver.UntilScene(c.arguments.Word(0), c.arguments.Seconds(1, 60)); }},
    {"await", [](const Call& c) { c.driver.Find(c.arguments.Word(0), c.arguments.Seconds(1, 60)); }},
    {"clock", [](const Call& c) { c.driver.JumpClock(c.arguments.Seconds(0)); }},
    {"pause", [](const Call& c) { c.driver.Pause(c.arguments.Seconds(0)); }},
    {"restart", Restart},
    {"veteran", [](const Call& c) { StartAsVeteran(c.driver, c.arguments.Count() ? c.arguments.Rest() : "veteran"); }},
    {"campaign", PlayCampaign},
    {"tutorial", PlayTutorial},
    {"home", ComeHome},
    {"settle", [](const Call& c) { Settle(c.driver); }},
    {"round", [](const Call& c) { PlayRound(c.driver); }},
    {"fight", [](const Call& c) { c.output << PlayFight(c.driver) << '\n'; }},
    {"reveals", [](const Call& c) { FinishReveals(c.driver); }},
    {"scenes", [](const Call& c) { c.output << fmt::format("{}\n", fmt::join(c.driver.Scenes(), " ")); }},
    {"controls", ListControls},
    {"texts",
     [](const Call& c) { c.output << fmt::format("{}\n", fmt::join(VisibleTexts(engine::Stage::Root()), " | ")); }},
    {"text", [](const Call& c) { c.output << c.driver.TextOf(c.arguments.Word(0)) << '\n'; }},
    {"rate",
     [](const Call& c) {
         c.output << fmt::format("{:.1f}\n", c.driver.MeasureFrameRate(qRound(c.arguments.Number(0))));
     }},
    {"shot", Shot},
};

}  // namespace

void RunCommand(Driver& driver, const std::string& line, std::ostream& output) {
    const QString text = QString::fromStdString(line).trimmed();
    if (text.isEmpty() || text.startsWith('#')) return;
    const auto command = kCommands.find(text.section(' ', 0, 0));
    if (command == kCommands.end()) throw DriverError(std::string("Unknown command.\n") + kCommandHelp);
    command->second({driver, Arguments(text.section(' ', 1)), output});
}

}  // namespace support
