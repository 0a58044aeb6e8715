/*
 * Pins down the order in which things happen within and across frames: component callbacks, scene
 * loads, the collection of script objects, posted calls, events and quitting. Where the order
 * counts, callbacks append words to the fixture's trace, the test advances the driver frame by
 * frame, and the trace is compared, so that a missing, extra or misplaced call shows.
 */
#include <gmock/gmock.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "support/Driver.h"

namespace engine {
namespace {

using testing::ElementsAre;

// `owner` is the living object in whose name tests post and subscribe. Declared after `game`, it
// is destroyed before it.
struct Orderings : testing::Test {
    support::Driver game{{.start = false}};
    QObject owner;
    std::vector<std::string> trace;
};

// Writes down each callback as it comes. It refers to the trace without owning it, so the trace
// must outlive the probe.
class Probe : public Component {
public:
    Probe(QQuickItem* parent, std::vector<std::string>& trace) : Component(parent), _trace(trace) {}

private:
    void Awake() override { _trace.push_back("awake"); }
    void OnEnable() override { _trace.push_back("enable"); }
    void Start() override { _trace.push_back("start"); }
    void OnDisable() override { _trace.push_back("disable"); }
    void OnDestroy() override { _trace.push_back("destroy"); }

    std::vector<std::string>& _trace;
};

TEST_F(Orderings, AComponentWakesWhenFirstActiveAndIsDestroyedAtTheEndOfTheFrame) {
    QQuickItem* parent = game.Show("Item { visible: false }");
    const QPointer probe = new Probe(parent, trace);
    game.Step();
    EXPECT_THAT(trace, ElementsAre());

    parent->setVisible(true);
    // Both callbacks come inside setVisible, with no frame between.
    EXPECT_THAT(trace, ElementsAre("awake", "enable"));
    Destroy(parent);
    // Destroy only marks the item. The frame that follows still calls Start, then disables and
    // destroys the component.
    EXPECT_TRUE(probe);
    game.Step();
    EXPECT_FALSE(probe);
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "disable", "destroy"));
}

TEST_F(Orderings, ASceneLoadsInALaterFrameAndASingleLoadReplacesAllButWhatIsKept) {
    const auto first = Scenes::Load("Spinner", LoadSceneMode::Single);
    Scenes::Load("Badge", LoadSceneMode::Additive);
    const QPointer kept = Scenes::InstantiatePersistent("Chip", Depth::Toast);
    EXPECT_FALSE(first.IsDone());
    game.Step();
    EXPECT_THAT(game.Scenes(), ElementsAre("Spinner", "Badge"));

    QObject::connect(first.Result(), &QObject::destroyed, [&] { trace.push_back("old gone"); });
    // childrenChanged comes for children that leave as well as for those that arrive. A change
    // counts only when the old scene is already gone, and only once, since the entry it adds then
    // ends the trace.
    QObject::connect(Stage::Root(), &QQuickItem::childrenChanged, &owner, [&] {
        if (!trace.empty() && trace.back() == "old gone" && !first.Result()) trace.push_back("new made");
    });
    Scenes::Load("Panel", LoadSceneMode::Single);
    game.Step();
    EXPECT_THAT(trace, ElementsAre("old gone", "new made"));
    EXPECT_THAT(game.Scenes(), ElementsAre("Panel"));
    EXPECT_TRUE(kept);
}

/// An object that only script owns, and that nothing holds: the next collection destroys it.
QPointer<QObject> ScriptGarbage() {
    // newQObject hands an object without a parent to the script engine, which deletes it on
    // collection. The script value returned is dropped at once, and the QPointer turns null when
    // the object dies, which is how the test sees a collection.
    const QPointer object = new QObject;
    Runtime::Current().Qml().newQObject(object);
    return object;
}

TEST_F(Orderings, ScriptGarbageIsCollectedOnceTheScenesHaveSettledAndNotWhileTheyChange) {
    Scenes::Load("Spinner", LoadSceneMode::Single);
    game.Step();
    auto garbage = ScriptGarbage();
    // A scene loaded every few frames, as while a player taps through screens, keeps it waiting.
    for (const char* scene : {"Badge", "Panel", "Chip"}) {
        game.Step(10);
        Scenes::Load(scene, LoadSceneMode::Additive);
    }
    // Ten frames after the last load are too few for the scenes to count as settled; the sixty
    // that follow are enough.
    game.Step(10);
    EXPECT_TRUE(garbage) << "collected while the scenes were still changing";
    game.Step(60);
    EXPECT_FALSE(garbage);

    // Once done, it waits for the next change, here a scene that goes.
    garbage = ScriptGarbage();
    // Well beyond the seventy frames that sufficed before, so time alone does not bring a
    // collection.
    game.Step(120);
    EXPECT_TRUE(garbage) << "collected again though nothing changed";
    Scenes::Unload("Panel");
    game.Step(10);
    EXPECT_TRUE(garbage);
    game.Step(60);
    EXPECT_FALSE(garbage);
}

TEST_F(Orderings, APostedAnswerComesOnceInALaterFrameAndNotToADeadOwner) {
    auto gone = std::make_unique<QObject>();
    Post(gone.get(), [&] { trace.push_back("dead"); });
    Post(&owner, [&] {
        trace.push_back("first");
        // Posted while posted calls are being run: it must wait for a later frame and not lengthen
        // the present round.
        Post(&owner, [&] { trace.push_back("second"); });
    });
    gone.reset();
    game.Step();
    EXPECT_THAT(trace, ElementsAre("first"));
    game.Step(2);
    EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST_F(Orderings, AnEventToleratesChangesWhileItIsRaised) {
    Event<int> event;
    auto dying = std::make_unique<QObject>();
    // While the event is being raised, this handler removes the owner's subscriptions, its own
    // included, adds a new one and destroys another subscriber. The raise under way still reaches
    // the owner's old handler ("early 1") but neither the new one nor the dead one; the next raise
    // reaches only the new one.
    event.Subscribe(&owner, [&](int) {
        event.Unsubscribe(&owner);
        event.Subscribe(&owner, [&](int number) { trace.push_back("late " + std::to_string(number)); });
        dying.reset();
    });
    event.Subscribe(dying.get(), [&](int) { trace.push_back("dead"); });
    event.Subscribe(&owner, [&](int number) { trace.push_back("early " + std::to_string(number)); });
    event(1);
    event(2);
    EXPECT_THAT(trace, ElementsAre("early 1", "late 2"));
}

TEST_F(Orderings, QuittingFinishesTheFrame) {
    Runtime& runtime = Runtime::Current();
    Post(&owner, [] { Quit(); });
    // Runs at the end of each frame. That the first entry is "saved" shows that the frame in which
    // Quit was called still came to its end, with IsQuitting already true.
    runtime.OnFrameEnd.Subscribe(&owner, [&] { trace.push_back(runtime.IsQuitting() ? "saved" : "running"); });
    EXPECT_EQ(runtime.Run(), 0);
    EXPECT_EQ(trace.at(0), "saved");
}

}  // namespace
}  // namespace engine
