#include "support/Driver.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QTest>
#include <QThreadPool>
#include <QVariantAnimation>
#include <QtQuick/private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include "app/embedded_server/EmbeddedLink.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace support {
namespace {

constexpr double kEasingIn = 0.5;
// A shared server answers in real time, so the test clock may run only so much faster than that.
constexpr int kRemoteFrameMs = 4;

int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / Driver::kFrame - 1e-6));
}

/// Waits until the global pool has nothing to do. Unlike its waitForDone, this keeps its threads, which the game would
/// otherwise have to make again in the next frame, as it never does on a player's device.
void AwaitIdlePool() {
    const QThreadPool& pool = *QThreadPool::globalInstance();
    // A pause and not a spin, which would take a core from the threads that it waits for, and from drawing.
    while (pool.activeThreadCount() > 0) QThread::usleep(50);
}

}  // namespace

/// Runs QML's animations and timers on the driver's clock.
class Driver::Animations : public QAnimationDriver {
public:
    Animations() {
        install();
        // While only pauses are running, Qt times them by the wall clock instead of by this driver.
        _heartbeat.setLoopCount(-1);
        _heartbeat.start();
    }

    void Step(double seconds) {
        _now += seconds * 1000;
        s_latestTimestamp = std::max(s_latestTimestamp, Timestamp());
        if (isRunning()) advance();
    }

    qint64 elapsed() const override { return std::llround(_now - _startedAt); }
    /// Goes on from the last driver of the process: Qt's input devices outlive a window, and a touch that seems
    /// older than the last one they saw flings nothing.
    ulong Timestamp() const { return _firstTimestamp + static_cast<ulong>(_now); }

protected:
    void start() override {
        _startedAt = _now;
        QAnimationDriver::start();
    }

private:
    static inline ulong s_latestTimestamp = 0;

    double _now = 0;
    double _startedAt = 0;
    ulong _firstTimestamp = s_latestTimestamp + 1;
    QVariantAnimation _heartbeat;
};

/// Keeps the window from drawing frames that nobody has asked to see.
class Driver::FrameGate : public QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

void Driver::PrepareProcess(bool draw) {
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_PLATFORM", draw ? "xcb" : "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("ALSOFT_DRIVERS", "null");
    if (!draw) qputenv("QT_QUICK_BACKEND", "software");
}

Driver::Driver(Options options)
    : _options(std::move(options)),
      _animations(std::make_unique<Animations>()),
      _frameGate(std::make_unique<FrameGate>()) {
    if (_options.dataFolder.empty()) _options.dataFolder = _temporary.path().toStdString();
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    app::Game::Options options = app::Game::DefaultOptions();
    options.runtime.windowSize = _options.windowSize;
    options.runtime.drawn = _options.draw;
    options.device.dataFolder = _options.dataFolder;
    options.device.serverUrl = _options.serverUrl;
    options.device.pictureHost = _options.pictureHost;
    options.device.opensLinks = false;
    if (_options.debugBuild) options.device.isDebugBuild = *_options.debugBuild;
    _game = std::make_unique<app::Game>(options);
    engine::Clock::Set(_options.now);
    engine::Random::Seed(_options.seed++);

    Window().installEventFilter(_frameGate.get());
    Window().show();
    Window().requestActivate();
    if (!QTest::qWaitForWindowExposed(&Window())) throw DriverError("The window did not open");
    if (_options.start) _game->Start();
}

void Driver::Restart(double secondsAway, const std::function<void()>& whileAway) {
    _options.now = engine::Clock::UtcNow().AddSeconds(secondsAway);
    _fingerDown = false;
    _game.reset();
    if (whileAway) whileAway();
    Launch();
    CheckProblems();
}

void Driver::Quit() {
    _game->Runtime().Quit();
    UntilEnded();
}

void Driver::UntilEnded() {
    Until([this] { return _game->Runtime().HasEnded(); }, "the game to end", engine::Runtime::kQuitPatience + 1);
    _game->Stop();
}

void Driver::Frame(double seconds) {
    if (!_options.serverUrl.empty()) QTest::qSleep(kRemoteFrameMs);
    // What the server answers may ask it for more.
    if (_options.waitsForBackground) {
        do {
            AwaitIdlePool();
        } while (app::EmbeddedLink::Current() && app::EmbeddedLink::Current()->AwaitAnswers());
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _game->Runtime().Step(seconds);
    _animations->Step(std::min(seconds, 1.0));
    QQuickWindowPrivate::get(&Window())->polishItems();
    CheckProblems();
}

void Driver::CheckProblems() {
    if (!_options.throwsOnProblems) return;
    const auto problems = _problems.Take();
    if (!problems.empty()) throw DriverError(fmt::format("The game reported:\n  {}", fmt::join(problems, "\n  ")));
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (_drawsOneFrameIn > 0 && ++_framesPlayed % _drawsOneFrameIn == 0) {
            DrawFrame(kFrame);
        } else {
            Frame(kFrame);
        }
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(const std::function<bool()>& condition, const std::string& what, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            throw DriverError(fmt::format("Waited {} s for {}. Scenes: {}", seconds, what, fmt::join(Scenes(), ", ")));
        }
        Step();
    }
}

void Driver::UntilScene(const std::string& scene, double seconds) {
    Until([&] { return HasScene(scene); }, scene, seconds);
    Wait(kEasingIn);
}

void Driver::UntilGone(const std::string& scene, double seconds) {
    Until([&] { return !HasScene(scene); }, scene + " to close", seconds);
}

void Driver::JumpClock(double seconds) {
    Frame(seconds);
}

void Driver::Pause(double seconds) {
    _game->Runtime().SetPaused(true);
    JumpClock(seconds);
    _game->Runtime().SetPaused(false);
    Step();
}

Control Driver::Find(const std::string& name, double patience) {
    std::string whyNot;
    for (int frames = FramesIn(patience);; --frames) {
        if (const auto control = FindControl(name, &whyNot)) return *control;
        if (frames <= 0) break;
        Step();
    }
    throw DriverError(fmt::format("Cannot touch \"{}\": {}. Scenes: {}", name, whyNot, fmt::join(Scenes(), ", ")));
}

void Driver::Tap(const std::string& name, double patience) {
    // Down and up within one frame, so that a control that is still sliding in cannot slip from under the finger.
    _finger = Find(name, patience).point;
    SendFinger(QEventPoint::Pressed);
    Release();
    Step();
}

void Driver::Hold(const std::string& name, double seconds, double patience) {
    Press(Find(name, patience).point);
    Wait(seconds);
    Release();
}

void Driver::TapAt(QPointF point) {
    Press(point);
    Release();
}

void Driver::Drag(QPointF from, QPointF to, double seconds) {
    Press(from);
    const int frames = std::max(FramesIn(seconds), 2);
    for (int frame = 1; frame <= frames; ++frame) MoveTo(from + (to - from) * frame / frames);
    Release();
}

void Driver::Press(QPointF point) {
    _finger = point;
    SendFinger(QEventPoint::Pressed);
    Step();
}

void Driver::MoveTo(QPointF point) {
    _finger = point;
    SendFinger(QEventPoint::Updated);
    Step();
}

void Driver::Release() {
    SendFinger(QEventPoint::Released);
    Step();
}

void Driver::Pinch(QPointF centre, double fromDistance, double toDistance, double seconds) {
    using enum QEventPoint::State;
    QPointF reach(fromDistance / 2, 0);
    SendTouches({{Pressed, centre - reach}});
    Step();
    SendTouches({{Stationary, centre - reach}, {Pressed, centre + reach}});
    Step();
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        reach.setX(std::lerp(fromDistance, toDistance, 1.0 * frame / frames) / 2);
        SendTouches({{Updated, centre - reach}, {Updated, centre + reach}});
        Step();
    }
    SendTouches({{Stationary, centre - reach}, {Released, centre + reach}});
    Step();
    SendTouches({{Released, centre - reach}});
    Step();
}

void Driver::SendTouches(std::initializer_list<std::pair<QEventPoint::State, QPointF>> fingers) {
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    QList<QWindowSystemInterface::TouchPoint> points;
    for (const auto& [state, place] : fingers) {
        QWindowSystemInterface::TouchPoint point;
        point.id = static_cast<int>(points.size());
        point.state = state;
        point.area = {Window().mapToGlobal(engine::Stage::Root()->mapToScene(place)), QSizeF(0, 0)};
        points.append(point);
    }
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        &Window(), _animations->Timestamp(), screen, points);
    // Qt Quick holds a finger's movements back for the next drawn frame.
    QQuickWindowPrivate::get(&Window())->deliveryAgentPrivate()->flushFrameSynchronousEvents(&Window());
}

void Driver::SendFinger(QEventPoint::State state) {
    if (_options.touchScreen) return SendTouches({{state, _finger}});
    const bool moving = state == QEventPoint::Updated;
    if (!moving) _fingerDown = state == QEventPoint::Pressed;
    const auto type = moving ? QEvent::MouseMove : _fingerDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    const QPointF position = engine::Stage::Root()->mapToScene(_finger);
    qt_handleMouseEvent(&Window(), position, Window().mapToGlobal(position),
                        _fingerDown ? Qt::LeftButton : Qt::NoButton, moving ? Qt::NoButton : Qt::LeftButton, type, {},
                        static_cast<int>(_animations->Timestamp()));
}

void Driver::Wheel(QPointF point, int notches) {
    const QPointF position = engine::Stage::Root()->mapToScene(point);
    QWheelEvent event(position, Window().mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    event.setTimestamp(_animations->Timestamp());
    QCoreApplication::sendEvent(&Window(), &event);
    Step();
}

void Driver::SendKey(int key, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, {}, text);
        QCoreApplication::sendEvent(&Window(), &event);
    }
}

void Driver::Type(const std::string& text) {
    const QQuickItem* focused = Window().activeFocusItem();
    if (!focused || !focused->inherits("QQuickTextInput"))
        throw DriverError("No field has the keyboard: tap one first");
    for (const QChar letter : QString::fromStdString(text)) {
        SendKey(letter == '\b' ? Qt::Key_Backspace : letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, letter);
    }
    Step();
}

void Driver::Back() {
    SendKey(Qt::Key_Escape, {});
    Step(2);
}

std::vector<std::string> Driver::Scenes() const {
    return engine::Scenes::LoadedNames();
}

bool Driver::HasScene(const std::string& scene) const {
    return engine::Scenes::Find(scene) != nullptr;
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(engine::Stage::Root()),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::string Driver::TextOf(const std::string& name) const {
    const auto items = VisibleItems(name);
    if (items.empty()) throw DriverError(fmt::format("Nothing named \"{}\" is on show", name));
    return fmt::format("{}", fmt::join(VisibleTexts(items.back()), " | "));
}

bool Driver::HasQuit() const {
    return _game->Runtime().IsQuitting();
}

QImage Driver::Picture() {
    if (!_options.draw) throw DriverError("A picture needs --draw");
    Window().grabWindow();  // A 3D view knows its size and camera only after it has been drawn once.
    Step();
    const QImage picture = Window().grabWindow();
    CheckProblems();
    return picture;
}

double Driver::MeasureFrameRate(int frames) {
    Picture();  // Shaders are compiled by the first drawing.
    QElapsedTimer timer;
    timer.start();
    qint64 lastFrame = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const qint64 now = timer.nsecsElapsed();
        DrawFrame(static_cast<double>(now - std::exchange(lastFrame, now)) * 1e-9);
    }
    return frames * 1e9 / static_cast<double>(timer.nsecsElapsed());
}

void Driver::DrawUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    if (!_options.draw) throw DriverError("Drawing needs --draw");
    QElapsedTimer timer;
    timer.start();
    qint64 lastFrame = 0;
    do {
        const qint64 now = timer.nsecsElapsed();
        if (now > static_cast<qint64>(seconds * 1e9)) {
            throw DriverError(fmt::format("Waited {} s for {}. Scenes: {}", seconds, what, fmt::join(Scenes(), ", ")));
        }
        DrawFrame(static_cast<double>(now - std::exchange(lastFrame, now)) * 1e-9);
    } while (!condition());
}

void Driver::DrawWhilePlaying(int oneFrameIn) {
    if (!_options.draw && oneFrameIn > 0) throw DriverError("Drawing needs --draw");
    _drawsOneFrameIn = oneFrameIn;
}

void Driver::DrawFrame(double seconds) {
    Frame(seconds);
    QEvent draw(QEvent::UpdateRequest);
    Window().update();
    static_cast<QObject&>(Window()).event(&draw);  // Past the frame gate.
}

QQuickItem* Driver::Show(const std::string& qml) {
    auto* component = new QQmlComponent(&_game->Runtime().Qml(), &_game->Runtime().Qml());
    component->setData(QByteArray::fromStdString("import QtQuick; import Vz; " + qml), QUrl("file:///Shown.qml"));
    QQuickItem* item = engine::Instantiate(component, engine::Stage::Root());
    CheckProblems();
    return item;
}

void AwaitServer() {
    while (app::EmbeddedLink::Instance().AwaitAnswers()) {
    }
}

std::optional<std::string> PostAndWait(platform::ServerLink& link, const std::string& call, const std::string& body) {
    std::optional<std::optional<std::string>> answer;
    link.Post(call, body, [&answer](const std::optional<std::string>& reply) { answer = reply; });
    while (!answer && app::EmbeddedLink::Instance().AwaitAnswers()) {
    }
    if (!answer) throw DriverError("The embedded server did not answer " + call);
    return *answer;
}

}  // namespace support
