/*
 * Builds the window, the QML engine and the stage, drives the frames and takes everything down
 * again. Run's timer measures the time since the last frame and passes it to Step, which advances
 * the run's services in a fixed order. A quit only sets a flag: the end of a Step raises OnQuit,
 * and HasEnded then tells the timer when to leave the event loop.
 */
#include "engine/core/Runtime.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <ctime>
#include <spdlog/spdlog.h>

#include "engine/animator/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Memory.h"
#include "engine/core/PerRun.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "engine/input/Touches.h"
#include "engine/routines/Scheduler.h"
#include "engine/tweens/Tween.h"

namespace engine {
namespace {

// Set first in the constructor and cleared last in the destructor, so that Current works for
// whatever is made or destroyed in between.
Runtime* currentRuntime = nullptr;

/// Unlike the steady clock, this one counts the time for which the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Runtime::Runtime(const Options& options)
    : _qml(std::make_unique<QQmlEngine>()), _window(std::make_unique<QQuickWindow>()) {
    Q_ASSERT(!currentRuntime);
    currentRuntime = this;
    KeepThreads(*QThreadPool::globalInstance());
    _window->setColor(Qt::black);
    _window->resize(options.windowSize);
    // The window's content item is the stage's parent and deletes it along with the window.
    _stage = new Stage(*_window, options.drawn);

    _qml->addImportPath(QString::fromStdString(options.shareFolder / "qml"));
    _qml->rootContext()->setContextProperty("stage", _stage);
    Assets::Open(options.shareFolder);
    _window->installEventFilter(&PerRun<Touches>());
}

Runtime::~Runtime() {
    PerRun<Components>().Stop();
    PerRun<Scheduler>().StopAll();
    _qml->setOutputWarningsToStandardError(false);  // Bindings lose their neighbours one by one from here on.
    // Newest first, so that the services outlive the screens that use them.
    while (!_stage->childItems().isEmpty()) DestroyImmediate(_stage->childItems().last());
    // No event loop is left to carry out what deleteLater has queued, so it is done here, while
    // the run state still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EndRun();
    _window.reset();
    _qml.reset();
    // Destroying the window and the QML engine can call code that asks for run state and so makes
    // it anew. This second pass deletes that.
    EndRun();
    // The pool's threads were kept for the run, and end with it: what a thread holds of its own goes with it.
    QThreadPool::globalInstance()->waitForDone();
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("The game is not running");
    return *currentRuntime;
}

void Runtime::Step(double elapsed) {
    auto& components = PerRun<Components>();
    auto& routines = PerRun<Scheduler>();
    auto& deferred = PerRun<Deferred>();

    Time::Advance(elapsed);
    OnFrameBegin();
    PerRun<Touches>().BeginFrame();
    // Answers posted since the last frame arrive before Update, so components see them in this
    // frame.
    deferred.RunPosted();
    components.Update();
    routines.Resume(Scheduler::Phase::Update);
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    components.LateUpdate();
    routines.Resume(Scheduler::Phase::EndOfFrame);
    OnFrameSettled();
    // Doomed objects last until here, so pointers to them hold through the updates, the routines
    // and OnFrameSettled.
    deferred.DestroyDoomed();
    OnFrameEnd();
    WatchMemory();
    // A quit asked at any point of the frame, or between frames, is raised here once. The deadline
    // is set before the listeners run: a quit at real time 100 waits until 105 at most.
    if (_quitting && !std::exchange(_quitRaised, true)) {
        _quitDeadline = Time::RealTime() + kQuitPatience;
        OnQuit();
    }
}

void Runtime::KeepOpenWhile(std::function<bool()> busy) {
    _keepingOpen.push_back(std::move(busy));
}

bool Runtime::HasEnded() {
    // Until OnQuit has been raised its listeners have had no chance to call KeepOpenWhile, so an
    // empty list would prove nothing.
    if (!_quitRaised) return false;
    // A condition that has once turned false is dropped and not asked again.
    std::erase_if(_keepingOpen, [](const auto& busy) { return !busy(); });
    if (!_keepingOpen.empty() && Time::RealTime() >= _quitDeadline) {
        spdlog::warn("The game ends before all that its quit began is done");
        _keepingOpen.clear();
    }
    return _keepingOpen.empty();
}

void Runtime::RelieveMemory() {
    spdlog::info("Memory runs short: what is kept ahead is given back");
    OnMemoryPressure();
    _qml->collectGarbage();
    GiveBackFreePages();
}

int Runtime::Run() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(_window.get(), &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        // Closing the window hides it, which quits. Any other change pauses the game when
        // minimized and resumes it otherwise.
        visibility == QWindow::Hidden ? Quit() : SetPaused(visibility == QWindow::Minimized);
    });

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // `last` lives in the lambda, hence mutable; it starts at the time of connecting, so the first
    // frame is short.
    connect(&frames, &QTimer::timeout, this, [this, &frames, last = SecondsSinceBoot()]() mutable {
        const double now = SecondsSinceBoot();
        Step(now - std::exchange(last, now));
        if (HasEnded()) QCoreApplication::exit(0);
        // Frames that the screen cannot show would only warm the device.
        const int rate = std::clamp(qRound(_window->screen()->refreshRate()), 1, std::max(_targetFrameRate, 1));
        // Setting the interval restarts the timer, so it is done only on a change. A target of 60
        // on a 144 Hz screen gives 1000 / 60 = 16 ms.
        if (frames.interval() != 1000 / rate) frames.setInterval(1000 / rate);
    });
    // The first frame comes as soon as the event loop runs; that frame sets the real interval.
    frames.start(0);
    _window->show();
    const QuitSignals quitSignals;
    return QGuiApplication::exec();
}

void Runtime::SetPaused(bool paused) {
    // Components hear only of a change, not of a repeated state.
    if (std::exchange(_paused, paused) != paused) PerRun<Components>().Pause(paused);
}

}  // namespace engine
