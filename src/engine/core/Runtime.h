#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>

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

    /// The game ends once this frame is finished.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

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
    /// Raised when memory runs short: whatever is kept only to be quick, and can be made again, goes.
    Event<> OnMemoryPressure;

private:
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    Stage* _stage = nullptr;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _quitting = false;
};

/// Ends the game once this frame is finished, so that queued saves are written.
inline void Quit() {
    Runtime::Current().Quit();
}

}  // namespace engine
