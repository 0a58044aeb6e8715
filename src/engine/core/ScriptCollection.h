#pragma once

#include <QObject>
#include <cstddef>
#include <functional>

namespace engine {

/// When script garbage is collected: once the scenes have stayed as they are for a while, so that the collector
/// does not stop the making of the next screen, which would otherwise be the one to cross its threshold.
class ScriptCollection {
public:
    /// A scene was loaded or went: the collection waits until the scenes have stayed as they are again.
    static void Postpone();
    /// Postpones it also when `scene` goes.
    static void PostponeWhenGone(const QObject* scene);

    /// The bytes of the script objects made while `work` runs, garbage included: the collector is held off meanwhile.
    static std::size_t BytesMadeDuring(const std::function<void()>& work);
};

}  // namespace engine
