#include "ShellTest.h"
#include "engine/input/Touches.h"
#include "shell/popups/PopupManager.h"
#include "shell/sequencer/EventSequencer.h"

namespace shell {
namespace {

using EventSequencerTest = ShellTest;

TEST_F(EventSequencerTest, BlocksInputWhileItPlaysAndSkipsAMissingSubscriber) {
    game.Show(R"(ComponentSubscriber { subscriberID: "gate"; animator: gate
        overrideClip: AnimatorState { name: "Slow"; length: 2 }
        Animator { id: gate
            AnimatorState { name: "Idle" }
            AnimatorState { name: "SequencedAnimation"; trigger: "Play"; length: 0.1 } } })");
    EventSequencer& sequencer = *EventSequencer::Instance();
    sequencer.Add({"Open",
                   {{.type = EventSequencerElementType::Animation, .animationTriggerElementID = "gate"},
                    {.type = EventSequencerElementType::Animation, .animationTriggerElementID = "nobody"}}});
    game.AllowError("nothing is subscribed as nobody");

    sequencer.ExecuteSequence("Unknown", [&] { heard.push_back("unknown"); });
    sequencer.ExecuteSequence("Open", [&] { heard.push_back("opened"); });
    game.Wait(2);
    EXPECT_FALSE(engine::Touches::InterfaceEnabled());
    game.Wait(1.5);
    EXPECT_TRUE(engine::Touches::InterfaceEnabled());
    EXPECT_THAT(heard, testing::ElementsAre("unknown", "opened"));
}

TEST(PopupManager, MakesAPanelFromItsTemplateOrSaysThatThereIsNone) {
    support::Driver game({.start = false});
    game.Show(R"(PopupManager { possiblePopups: ({ Base: base })
        Component { id: base
            BasePopup { id: panel; Button { objectName: "shut"; width: 99; height: 99; onTapped: panel.OnClose() } } } })");
    PopupManager& manager = *PopupManager::Instance();
    manager.OpenPopup({.ID = PopupID::ItemPanel});
    EXPECT_THAT(game.Log().Take(), testing::ElementsAre(testing::HasSubstr("Couldn't find pop up for: ItemPanel")));

    bool closed = false;
    manager.OpenPopup({.OnClose = [&] { closed = true; }});
    EXPECT_TRUE(manager.IsPopUpActive());
    game.Tap("shut");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.IsShown("shut"));
}

}  // namespace
}  // namespace shell
