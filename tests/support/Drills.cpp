#include "support/Drills.h"

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "matchmaking/qte/QTEPath.h"
#include "matchmaking/qte/QTETap.h"

namespace support {

using matchmaking::QTEPath;
using matchmaking::QTEStep;
using matchmaking::QTETap;

void PerformStep(Driver& driver, QTEStep& step) {
    if (auto* tap = qobject_cast<QTETap*>(&step)) {
        driver.Until([&] { return tap->IsInWindow(); });
        driver.TapAt(engine::CentreOf(tap));
        return;
    }
    const auto onStage = [&](QPointF point) { return step.mapToItem(engine::Stage::Root(), point); };
    const auto cursor = [&] { return onStage(step.property("cursor").toPointF()); };
    driver.Wait(0.4);
    driver.Press(cursor());
    if (auto* path = qobject_cast<QTEPath*>(&step)) {
        const QList<QPointF> line = path->Line();
        for (qsizetype point = 0; point < line.size() && step.isVisible(); point += 2) {
            driver.MoveTo(onStage(line[point]));
        }
    } else {
        while (step.isVisible()) driver.MoveTo(cursor());
    }
    driver.Release();
}

void PlayDrill(Driver& driver, const std::set<int>& untouched) {
    const auto steps = engine::FindObjectsOfType<QTEStep>(true);
    for (int index = 0; index < std::ssize(steps); ++index) {
        if (steps[index]->HasOutcome()) continue;
        driver.Until([&] { return steps[index]->isVisible(); }, "the next step");
        if (!untouched.contains(index)) PerformStep(driver, *steps[index]);
        driver.Until([&] { return steps[index]->HasOutcome(); }, "an outcome");
    }
}

}  // namespace support
