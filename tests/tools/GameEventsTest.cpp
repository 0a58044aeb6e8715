/*
 * Subscribes triggers to one event, raises it and checks which of them ran and in what order. Add
 * gives each trigger an action that notes its identifier in `fired`; Raise calls the event and
 * hands over the notes, leaving none for the next raise. The counts of times seen belong to
 * identifiers, so a trigger added again under an old name carries on with the old count.
 */
#include "ToolsTest.h"
#include "tools/events/ActiveByTriggers.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/SceneIdentifier.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameEvents kEvent = GameEvents::OnPressPlay;

class GameEventsTest : public ToolsTest {
protected:
    /// Subscribes a trigger on `kEvent` with the fields of the JSON text; firing records its identifier.
    GameTriggerBase& Add(const std::string& id, const std::string& fields = "{}") {
        auto& trigger = triggers.emplace_back(protocol::FromJsonText<GameTriggerBase>(fields));
        trigger.TriggerID = id;
        trigger.Event = kEvent;
        trigger.OnTrigger = [this, id](const auto&) { fired.push_back(id); };
        trigger.SubscribeOnConditions();
        return trigger;
    }

    std::vector<std::string> Raise(const GeneralEventParams& params = {}) {
        CallEvent(kEvent, params);
        return std::exchange(fired, {});
    }

    // A list, because its elements keep their addresses as others are added: tests hold the
    // references that Add returns while the triggers are subscribed.
    std::list<GameTriggerBase> triggers;
    std::vector<std::string> fired;
};

TEST_F(GameEventsTest, RunsByPriorityUpToTheFirstThatIsNotParallel) {
    Add("tied", R"({"Priority": 5, "Parallel": true})");
    Add("stops", R"({"Priority": 5})");
    Add("high", R"({"Priority": 9, "Parallel": true})");
    Add("low");
    // "tied" and "stops" have equal priority and run in the order of subscription. "stops" is not
    // parallel, so "low" is never reached.
    EXPECT_THAT(Raise(), ElementsAre("high", "tied", "stops"));

    Add("tied", R"({"Priority": 5, "Parallel": true})");  // Replaces the first and goes behind its equal.
    EXPECT_THAT(Raise(), ElementsAre("high", "stops"));
}

TEST_F(GameEventsTest, CountsLimitedTriggersAndFixesEligibilityBeforeAnyRuns) {
    Add("once", R"({"TriggerCount": 1, "Parallel": true})");
    Add("never", R"({"TriggerCount": 0, "Parallel": true})");
    Add("after", R"({"ShowOnlyAfter": "once", "Parallel": true})");
    Add("before", R"({"ShowOnlyBefore": "once", "Parallel": true})");
    Add("afterUncounted", R"({"ShowOnlyAfter": "before", "Parallel": true})");
    Add("manual", R"({"TriggerCount": 1, "IncrementTimesSeenManually": true, "Parallel": true})");

    // "after" stays out although "once" ran just before it, and "before" still runs, because
    // eligibility was settled for the whole raise beforehand. "never" may run zero times.
    EXPECT_THAT(Raise(), ElementsAre("once", "before", "manual"));
    Add("once", R"({"TriggerCount": 1, "Parallel": true})");
    // "once" has used up its single run even as a new trigger, which lets "after" in and shuts
    // "before" out. "afterUncounted" still waits, as "before" has no TriggerCount and so is not
    // counted.
    EXPECT_THAT(Raise(), ElementsAre("after"));
    EXPECT_EQ(EventsManager::Instance()->Counters().TimesSeen("manual"), 0);
}

TEST_F(GameEventsTest, MatchesParametersByTheirTextForm) {
    // A bool matches as "True" and an enum by its name, in exact case; the enum does not match a
    // number. A required null does not match even an empty value.
    const struct {
        const char* required;
        ParamValue carried;
        bool matches;
    } cases[] = {
        {"3", "3", true},
        {"3", 4, false},
        {R"("True")", true, true},
        {"true", false, false},
        {R"("Settings")", SceneIdentifier::Settings, true},
        {R"("settings")", SceneIdentifier::Settings, false},
        {"814", SceneIdentifier::Settings, false},
        {"null", ParamValue(), false},
    };
    for (const auto& [required, carried, matches] : cases) {
        // Using one identifier makes each case replace the trigger of the case before, so the
        // number that fired is 0 or 1 and can be compared with a bool. The doubled braces are
        // literal ones for fmt.
        Add("t", fmt::format(R"({{"AdditionalParams": {{"Key": {}}}}})", required));
        EXPECT_EQ(Raise(GeneralEventParams().With("Key", carried)).size(), matches) << required;
    }
}

TEST_F(GameEventsTest, ReportsAMissingKeyExceptForCustomEvents) {
    Add("t", R"({"AdditionalParams": {"NarrativeStep": 2}})");
    EXPECT_THAT(Raise(NarrativeEventParams("Intro", 2)), ElementsAre("t"));
    EXPECT_THAT(Raise(CustomEventParams()), IsEmpty());
    EXPECT_THAT(game.Log().Take(), IsEmpty());
    EXPECT_THAT(Raise(NarrativeEventParams("Intro")), IsEmpty());
    // A narrative event without its step is reported as a problem, while the custom event above
    // passed in silence. The log has to be taken here, as the report is expected.
    EXPECT_THAT(game.Log().Take(), ElementsAre(testing::HasSubstr("Parameter NarrativeStep on trigger not found")));

    // The named accessor falls back to 0 for a missing step, but reading a text parameter as a
    // number throws.
    EXPECT_EQ(NarrativeEventParams("Intro").NarrativeStep(), 0);
    EXPECT_THROW(NarrativeEventParams("Intro").Get<int>("NarrativeID"), std::invalid_argument);
}

TEST_F(GameEventsTest, HoldsTheRaiserUntilTheTriggerThatTookOverFinishes) {
    int resumed = 0;
    GeneralEventParams onlyAfterAReaction;
    onlyAfterAReaction.OnTriggerFinish = [&] { ++resumed; };
    // No trigger is subscribed yet, so nothing can finish and OnTriggerFinish is not called.
    // Finally, in the next raise, also runs when nothing took over.
    Raise(onlyAfterAReaction);
    EXPECT_EQ(resumed, 0);
    Raise(GeneralEventParams().Finally([&] { ++resumed; }));
    EXPECT_EQ(resumed, 1);

    // A continuation that raises the event again must not lose its own continuation.
    const GameTriggerBase& story = Add("story");
    Raise(GeneralEventParams().Finally([&] { Raise(onlyAfterAReaction); }));
    // The first finish runs the continuation, which raises the event again; the story takes over
    // once more and the count stays 1. The second finish releases that raise and gives 2. The
    // third finds nothing waiting.
    for (const int expected : {1, 2, 2}) {
        EventsManager::Instance()->NotifyTriggerFinished(story);
        EXPECT_EQ(resumed, expected);
    }
}

TEST_F(GameEventsTest, SkipsATriggerDestroyedInMidDispatchButNotOneUnsubscribedOrMoved) {
    GameTriggerBase& first = Add("first", R"({"Parallel": true})");
    GameTriggerBase& unsubscribed = Add("unsubscribed", R"({"Parallel": true})");
    // The subscription moves along with the trigger, so the local object is the one that runs; the
    // one left in the list does not run a second time.
    const GameTriggerBase moved = std::move(Add("moved", R"({"Parallel": true})"));
    Add("destroyed");
    // Replaces the recording action, which is why "first" is missing from the result. It runs in
    // mid-dispatch: unsubscribing does not take a trigger out of the current raise, but destroying
    // the last one added does.
    first.OnTrigger = [&](const auto&) {
        unsubscribed.UnSubscribeTrigger();
        triggers.pop_back();
    };
    EXPECT_THAT(Raise(), ElementsAre("unsubscribed", "moved"));
}

TEST_F(GameEventsTest, ShowsObjectsBetweenTwoTriggers) {
    const std::string between = R"(ActiveByTriggers { showOnlyAfterTrigger: "open"; showOnlyBeforeTrigger: "shut" })";
    const auto* early = Show<ActiveByTriggers>(between);
    EXPECT_FALSE(early->isVisible());
    Add("open");
    Raise();
    EXPECT_TRUE(early->isVisible());

    // "shut" has the higher priority and is not parallel, so it runs alone in the next raise. Its
    // single run is then used up, and "open" gets its turn again in the raise after.
    Add("shut", R"({"TriggerCount": 1, "Priority": 1})");
    Raise();
    const auto* late = Show<ActiveByTriggers>(between);
    Raise();  // "open" again.
    // "early" was hidden by seeing "shut" run. "late" was created afterwards and has to learn from
    // the count that "shut" is past, even though "open" runs again.
    EXPECT_FALSE(early->isVisible());
    EXPECT_FALSE(late->isVisible());
}

TEST_F(GameEventsTest, LetsASceneReact) {
    const QQuickItem* item = game.Show(R"(Item { id: item
        TriggerObject {
            trigger: ({ Event: "OnSceneEnter", TriggerID: "t", AdditionalParams: { SceneName: "Settings" } })
            onTriggered: item.z += 1
        } })");
    CallEvent(GameEvents::OnSceneEnter, SceneEventParams("StoreScreen"));
    CallEvent(GameEvents::OnSceneEnter, SceneEventParams("Settings"));
    // The item starts at z 0, so 1 means that only the scene named in the trigger's parameters was
    // counted.
    EXPECT_EQ(item->z(), 1);
}

}  // namespace
}  // namespace tools
