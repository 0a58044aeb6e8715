#pragma once

#include <QEventPoint>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/game/Game.h"
#include "platform/backend/ServerLink.h"
#include "protocol/time/DateTime.h"
#include "support/Controls.h"
#include "support/Problems.h"

namespace support {

/// Something that the driver was asked to do cannot be done, or the game has logged a problem.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game as a finger does, on a clock of its own. Every operation throws DriverError when it cannot be
/// done, and when the game logs an error or a QML warning: a missing text or asset is one. Names are FindControl's.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 30;

    struct Options {
        /// False leaves the stage empty and the server unlinked, for a test that builds its own scene.
        bool start = true;
        /// A temporary one when empty.
        std::filesystem::path dataFolder;
        /// With a shared server, waiting also takes real time.
        std::string serverUrl;
        /// The host that pictures may be downloaded from; none when empty, as by default.
        std::string pictureHost;
        std::uint64_t seed = 1;
        bool draw = false;
        /// The finger arrives as touch events, and not as the mouse.
        bool touchScreen = false;
        QSize windowSize{1920, 1080};
        protocol::DateTime now = protocol::DateTime::FromParts(2027, 3, 3, 10);
        /// False leaves problems to be fetched with Log().Take().
        bool throwsOnProblems = true;
        /// Plays a development build, or not; the build's own kind when empty.
        std::optional<bool> debugBuild;
        /// True waits for the background work before each frame, so that it takes no game time and runs repeat
        /// exactly; false lets it run beside the frames, as on a player's device.
        bool waitsForBackground = true;
    };

    /// Sets the environment that Qt needs for a Driver. Call it before the application object is made.
    static void PrepareProcess(bool draw);

    Driver() : Driver(Options()) {}
    explicit Driver(Options options);
    ~Driver();

    /// Ends the game between two frames, as a kill would, and starts it again on the same data `secondsAway` later.
    /// `whileAway` runs in between, with nothing of the game left.
    void Restart(double secondsAway = 0, const std::function<void()>& whileAway = {});

    /// Quits as closing the window does, and plays the frames that the quit takes until the game has ended in order.
    /// Restart starts it again.
    void Quit();
    /// Plays frames until a quit that was asked in some other way has ended in order.
    void UntilEnded();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until `condition` holds. `what` names it in the error.
    void Until(const std::function<bool()>& condition, const std::string& what = "the condition", double seconds = 60);
    /// Until that scene is loaded and has had time to ease in.
    void UntilScene(const std::string& scene, double seconds = 60);
    void UntilGone(const std::string& scene, double seconds = 60);
    /// Moves real time and the calendar on within one frame.
    void JumpClock(double seconds);
    /// Sends the game to the background for that long.
    void Pause(double seconds);

    /// These wait up to `patience` seconds for the control to become touchable.
    void Tap(const std::string& name, double patience = 5);
    void Hold(const std::string& name, double seconds, double patience = 5);
    Control Find(const std::string& name, double patience = 5);
    bool CanTap(const std::string& name) const { return FindControl(name).has_value(); }

    // Places are the stage's.
    void TapAt(QPointF point);
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();
    /// Two fingers, left and right of `centre`, go from one distance to the other. The left lands first and lifts last.
    void Pinch(QPointF centre, double fromDistance, double toDistance, double seconds = 0.5);
    void Wheel(QPointF point, int notches);
    /// Into the field that has the keyboard; "\b" deletes and "\n" submits.
    void Type(const std::string& text);
    void Back();

    std::vector<std::string> Scenes() const;
    bool HasScene(const std::string& scene) const;
    bool IsShown(const std::string& name) const { return !VisibleItems(name).empty(); }
    /// Whether some text on show contains `text`.
    bool Shows(std::string_view text) const;
    /// The texts of the topmost item of that name, joined by " | ".
    std::string TextOf(const std::string& name) const;
    bool HasQuit() const;
    /// Draws the window now. Needs Options::draw.
    QImage Picture();
    /// Plays and draws that many frames on real time, and gives the frames per real second. Needs Options::draw.
    double MeasureFrameRate(int frames);
    /// Plays and draws frames on real time until `condition` holds after one. Needs Options::draw.
    void DrawUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 60);
    /// From now on every frame that the driver plays on its own clock is drawn as well, one in that many; 0 draws none.
    /// Needs Options::draw.
    void DrawWhilePlaying(int oneFrameIn);
    /// From now on, as Options::waitsForBackground.
    void WaitForBackground(bool waits) { _options.waitsForBackground = waits; }

    /// Makes QML text, which needs no imports, a child of the stage.
    QQuickItem* Show(const std::string& qml);

    Problems& Log() { return _problems; }
    /// Lets the error lines that contain `text` pass.
    void AllowError(std::string text) { _problems.Allow(std::move(text)); }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

private:
    class Animations;
    class FrameGate;

    void Launch();
    void Frame(double seconds);
    void DrawFrame(double seconds);
    void SendFinger(QEventPoint::State state);
    void SendTouches(std::initializer_list<std::pair<QEventPoint::State, QPointF>> fingers);
    void SendKey(int key, const QString& text);
    void CheckProblems();
    QQuickWindow& Window() const { return _game->Runtime().Window(); }

    Options _options;
    QTemporaryDir _temporary;
    Problems _problems;
    std::unique_ptr<Animations> _animations;
    std::unique_ptr<FrameGate> _frameGate;
    std::unique_ptr<app::Game> _game;
    QPointF _finger;
    bool _fingerDown = false;
    int _drawsOneFrameIn = 0;
    int _framesPlayed = 0;
};

/// Lets the embedded server finish what it was asked, and delivers its answers, without a frame.
void AwaitServer();
/// Posts a call to the embedded server and waits for its answer, delivering whatever other answers come before it.
std::optional<std::string> PostAndWait(platform::ServerLink& link, const std::string& call, const std::string& body);

}  // namespace support
