#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Stage.h"

namespace engine {

/// One run of the game: its window, its QML engine and its frames. There is one at a time.
class Runtime : public QObject {
public:
    struct Options {
        /// Holds content/ and qml/.
        std::filesystem::path shareFolder;
        QSize windowSize{1280, 720};
        bool drawn = true;
    };

    explicit Runtime(const Options& options);
    /// Deletes everything without calling a hook, as if the process had ended.
    ~Runtime() override;

    static Runtime& Current();

    /// One frame, `elapsed` real seconds after the last: input, posted answers and scene loads, Start and Update,
    /// routines, tweens, animators, LateUpdate, end-of-frame routines, destruction.
    void Step(double elapsed);
    /// Runs frames on the system's clock inside Qt's event loop until Quit, and returns the exit code.
    int Run();

    /// How long a quit may wait for what OnQuit started, in real seconds.
    static constexpr double kQuitPatience = 5;

    /// The game ends once this frame is finished and what OnQuit started is done.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }
    /// Keeps the game's frames running after a quit while `busy` holds, up to kQuitPatience. For OnQuit's listeners.
    void KeepOpenWhile(std::function<bool()> busy);
    /// A quit was asked, and nothing keeps the game open any more: no frame is to follow.
    bool HasEnded();

    /// Tells the components that the game has gone to the background, or is back.
    void SetPaused(bool paused);
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    QQuickWindow& Window() { return *_window; }
    QQmlEngine& Qml() { return *_qml; }
    Stage& Root() { return *_stage; }

    /// Gives back what is kept only to be quick, such as decoded pictures, and the allocator's free pages. The
    /// game does it itself, at the end of a frame, when the device runs short of memory.
    void RelieveMemory();

    /// Raised before anything else of a frame, and after everything else.
    Event<> OnFrameBegin;
    Event<> OnFrameEnd;
    /// Raised once the frame's last routines have run, before its destruction and OnFrameEnd, for what hands the
    /// frame's changes on to the listeners that write them out at its end.
    Event<> OnFrameSettled;
    /// Raised once, at the end of the frame in which the game was asked to quit.
    Event<> OnQuit;
    /// Raised when memory runs short: whatever is kept only to be quick, and can be made again, goes.
    Event<> OnMemoryPressure;

private:
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    Stage* _stage = nullptr;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _quitting = false;
    bool _quitRaised = false;
    double _quitDeadline = 0;
    std::vector<std::function<bool()>> _keepingOpen;
};

/// Ends the game once this frame is finished, so that queued saves are written and uploaded.
inline void Quit() {
    Runtime::Current().Quit();
}

}  // namespace engine
