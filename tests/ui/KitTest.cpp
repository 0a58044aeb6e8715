/*
 * Shows small QML snippets through a support driver, plays touches, typing and frame steps on
 * them, and checks what the engine widgets then report. Each test gets a fresh fixture, so the
 * usual path is to show a snippet, subscribe to its events or look its items up by object name,
 * act, and compare. Some state is read straight after a change and some only after a step, so the
 * place of the step calls is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/input/Touches.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "support/Driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Kit : testing::Test {
    // The name must belong to an item of type T: the cast gives null for another type, and callers
    // use the result at once.
    template <class T>
    T* Named(const char* name) {
        return qobject_cast<T*>(engine::FindByName(engine::Stage::Root(), name));
    }

    support::Driver game{{.start = false, .windowSize = {960, 540}}};
};

TEST_F(Kit, TheDriverRefusesWhatAFingerCouldNotTouch) {
    game.Show(R"(Item {
        PrimaryButton { objectName: "hidden"; visible: false }
        PrimaryButton { objectName: "disabled"; y: 200; interactable: false }
        PrimaryButton { objectName: "covered"; y: 400; Blocker { anchors.fill: parent } }
        PrimaryButton { objectName: "outside"; y: 4000 }
    })");
    const std::pair<const char*, const char*> cases[] = {
        {"hidden", "on show"}, {"disabled", "not interactable"}, {"covered", "covered"}, {"outside", "off the screen"}};
    // Matching the reason as well as the exception type keeps a button refused on the wrong
    // grounds from passing.
    for (const auto& [name, reason] : cases) {
        EXPECT_THAT([&] { game.Tap(name, 0); }, ThrowsMessage<support::DriverError>(HasSubstr(reason)));
    }
}

TEST_F(Kit, AMissingTextOrPictureAndAQmlWarningAreProblems) {
    // The last snippet loads but its binding names an undefined object, which QML by itself would
    // only log.
    for (const char* faulty : {R"(BodyText { textKey: "No.Such" })", R"(Picture { key: "../../etc/passwd" })",
                               "Item { width: nothing.width }"}) {
        EXPECT_THROW(game.Show(faulty), support::DriverError) << faulty;
    }
}

TEST_F(Kit, AReleaseGoesToThePressedButtonAndClicksOnlyOnIt) {
    auto* button = qobject_cast<engine::Button*>(game.Show(R"(PrimaryButton { objectName: "go" })"));
    std::vector<std::string> trace;
    button->onPointerUp.Subscribe(button, [&](QPointF) { trace.push_back("up"); });
    button->onClick.Subscribe(button, [&] { trace.push_back("click"); });
    // The drag starts on the button and ends off it, giving "up" alone; the tap gives "up" then
    // "click". The last touch adds nothing, because the interface is disabled by then.
    game.Drag({50, 50}, {900, 900});
    game.Tap("go");
    engine::Touches::SetInterfaceEnabled(false);
    game.TapAt({50, 50});
    EXPECT_THAT(trace, ElementsAre("up", "up", "click"));
}

TEST_F(Kit, AnAreaThatMovesUnderAStillFingerIsEnteredAndLeft) {
    auto* area = qobject_cast<engine::PointerArea*>(game.Show("PointerArea { width: 100; height: 100 }"));
    int inside = 0;
    area->onPointerEnter.Subscribe(area, [&] { ++inside; });
    area->onPointerExit.Subscribe(area, [&] { --inside; });
    game.Press({550, 50});
    // The finger rests at x 550, outside the area's 0 to 100. Moving the area makes it span 500 to
    // 600, so the next step has to notice the finger without any touch event.
    area->setX(500);
    game.Step();
    EXPECT_EQ(inside, 1);
    game.Release();
    EXPECT_EQ(inside, 0);
}

TEST_F(Kit, DraggingAListScrollsItWithoutTappingItsRow) {
    auto* list = qobject_cast<engine::ScrollView*>(game.Show(R"(ScrollList {
        width: 400; height: 600; contentHeight: 3000
        TapArea { width: 400; height: 3000; onTapped: console.warn("tapped") }
    })"));
    // The finger travels 450 up, and the bound of 300 leaves slack for movement spent before
    // scrolling starts. A tapped row shows itself only by its console warning, so that half of the
    // test rests on the driver treating warnings as problems.
    game.Drag({200, 550}, {200, 100});
    EXPECT_GT(list->contentY(), 300);
}

TEST_F(Kit, TabsReportOffBeforeOnAndFieldsTakeTheirInput) {
    game.Show(R"(Row {
        ToggleGroup { id: tabs }
        TabToggle { objectName: "first"; group: tabs; isOn: true }
        TabToggle { objectName: "second"; group: tabs }
        TextBox { objectName: "name"; characterLimit: 4 }
        DropdownBox { objectName: "month"; options: ["May", "June"] }
    })");
    QObject owner;
    std::vector<bool> changes;
    for (const char* name : {"first", "second"}) {
        // Both tabs write to one list, so the order between them shows: "first" reports false,
        // then "second" reports true. Tapping the tab that is already on must add nothing.
        Named<engine::Toggle>(name)->onValueChanged.Subscribe(&owner, [&](bool isOn) { changes.push_back(isOn); });
    }
    game.Step();
    game.Tap("second");
    game.Tap("second");
    EXPECT_THAT(changes, ElementsAre(false, true));

    game.Tap("name");
    // The backspace removes the x, leaving "Wr"; "en" then fills the limit of four, and the
    // remaining "na" is dropped.
    game.Type("Wrx\benna");
    EXPECT_EQ(Named<engine::InputField>("name")->Text(), "Wren");
    game.Tap("month");
    // Option rows are named after the box with an index from zero, so this one is "June".
    game.Tap("month.1");
    EXPECT_EQ(Named<engine::Dropdown>("month")->SelectedText(), "June");
}

TEST_F(Kit, APopUpOrAScreenIsSeenFromTheFrameThatMakesIt) {
    for (const char* frame : {"PopupFrame {}", "ScreenFrame {}"}) {
        const QQuickItem* made = game.Show(frame);
        for (int frames = 0; frames < 3; ++frames) {
            // Checked before each step, so the frame count starts at 0 and a fade that began fully
            // transparent would fail at once.
            EXPECT_GE(made->opacity(), 0.25) << frame << " after " << frames << " frames";
            game.Step();
        }
    }
}

TEST_F(Kit, OnlyARichLabelReadsMarkupAndOnlyTheGamesOwn) {
    auto* plain = qobject_cast<engine::Label*>(game.Show(R"(BodyText { objectName: "plain" })"));
    auto* rich = qobject_cast<engine::Label*>(game.Show(R"(BodyText { objectName: "rich"; rich: true })"));
    // The first label is still used here, so showing the second must not destroy it.
    for (engine::Label* label : {plain, rich}) label->SetText("4<size=75>m</size><img src=x>");
    EXPECT_EQ(game.TextOf("plain"), "4<size=75>m</size><img src=x>");
    EXPECT_EQ(game.TextOf("rich"), "4m<img src=x>");
}

TEST_F(Kit, APartIsMadeTheFirstTimeItShowsAndKept) {
    QQuickItem* root = game.Show(R"(Item {
        id: root
        property bool wanted: false
        property bool boxShown: false
        Item {
            visible: root.boxShown
            ShownPart {
                objectName: "part"
                width: 300; height: 120
                visible: root.wanted
                PrimaryButton { objectName: "inside" }
            }
        }
    })");
    // Reads the property afresh on each call; it is null until the part has been made.
    const auto made = [&] { return Named<QQuickItem>("part")->property("item").value<QQuickItem*>(); };
    EXPECT_FALSE(made());
    root->setProperty("wanted", true);
    EXPECT_FALSE(made()) << "not while what holds it is hidden";

    // No step follows, so the part must be made while the property is being set.
    root->setProperty("boxShown", true);
    QQuickItem* part = made();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->size(), QSizeF(300, 120));
    EXPECT_TRUE(game.CanTap("inside"));

    root->setProperty("wanted", false);
    EXPECT_FALSE(game.CanTap("inside"));
    root->setProperty("wanted", true);
    EXPECT_EQ(made(), part) << "kept while hidden";
    EXPECT_TRUE(game.CanTap("inside"));
}

// A student's resting band is made as the card shows, and the countdown that it makes may find the rest over and
// hide the band again.
TEST_F(Kit, APartThatHidesItselfAsItIsMadeIsMadeOnce) {
    QQuickItem* root = game.Show(R"(Item {
        id: root
        property bool wanted: true
        property bool cardShown: false
        property int made: 0
        Item {
            visible: root.cardShown
            ShownPart {
                visible: root.wanted
                Item { Component.onCompleted: { ++root.made; root.wanted = false } }
            }
        }
    })");
    // Showing the card makes the inner item, whose completion handler clears the wanted flag and
    // so hides the holder while it is still making that item. A second making would raise the
    // count to 2.
    root->setProperty("cardShown", true);
    game.Step();
    EXPECT_EQ(root->property("made").toInt(), 1);
    EXPECT_FALSE(root->property("wanted").toBool());
    // The completion handler does not run again for a kept item, so the count stays at 1.
    root->setProperty("wanted", true);
    game.Step();
    EXPECT_EQ(root->property("made").toInt(), 1) << "kept";
}

}  // namespace
