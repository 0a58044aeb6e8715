#include "engine/core/ScriptCollection.h"

#include <QScopedValueRollback>
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4mm_p.h>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

/// Half a second at the usual rate: long enough for a screen to have faded in and made its rows.
constexpr int kFramesToSettle = 30;

struct Countdown {
    Countdown() {
        Runtime::Current().OnFrameEnd.Subscribe(&owner, [this] {
            if (framesLeft > 0 && --framesLeft == 0) Runtime::Current().Qml().collectGarbage();
        });
    }

    QObject owner;
    /// Frames until the collection; zero once it is done, until the next change of scenes.
    int framesLeft = 0;
};

}  // namespace

void ScriptCollection::Postpone() {
    PerRun<Countdown>().framesLeft = kFramesToSettle;
}

void ScriptCollection::PostponeWhenGone(const QObject* scene) {
    auto& countdown = PerRun<Countdown>();
    QObject::connect(scene, &QObject::destroyed, &countdown.owner,
                     [&countdown] { countdown.framesLeft = kFramesToSettle; });
}

std::size_t ScriptCollection::BytesMadeDuring(const std::function<void()>& work) {
    QV4::MemoryManager& heap = *Runtime::Current().Qml().handle()->memoryManager;
    const auto used = [&] { return heap.getUsedMem() + heap.getLargeItemsMem(); };
    const QScopedValueRollback heldOff(heap.gcBlocked, true);
    const std::size_t before = used();
    work();
    return used() - before;
}

}  // namespace engine
