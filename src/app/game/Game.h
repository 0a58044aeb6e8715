#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "platform/device/Device.h"

namespace app {

/// The assembled game: the runtime, the device and the link to a server. It shows nothing until Start.
class Game {
public:
    struct Options {
        engine::Runtime::Options runtime;
        platform::Device::Options device;
    };

    /// The installed content, this build's version, and the user's own data folder.
    static Options DefaultOptions();

    /// Throws, with a message for the player, when the content or the data folder cannot be used.
    explicit Game(const Options& options);

    /// Starts the embedded server, or points the game at the shared one. Throws when the content is faulty.
    static void LinkToServer();
    /// Links to the server and opens the first scene.
    void Start();
    /// Once the last frame of a quit has run: puts the preferences on disk, lets the embedded server finish and
    /// checkpoint its database, lets the data folder go and flushes the log. Nothing of the game runs afterwards.
    void Stop();
    engine::Runtime& Runtime() { return _runtime; }

private:
    engine::Runtime _runtime;
};

}  // namespace app
