#include <gmock/gmock.h>
#include <list>

#include "engine/assets/Scenes.h"
#include "engine/core/Stage.h"
#include "player/account/PlayerProfile.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/GodBoxElement.h"
#include "progression/tutorial/GodBoxElementsManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "progression/tutorial/ReadingMap.h"
#include "progression/tutorial/TutorialCurtain.h"
#include "shell/config/GameConfig.h"
#include "support/Controls.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

/// Shows a window's shape as "1280x720", in test names and in failures alike.
static void PrintTo(const QSize& shape, std::ostream* output) {
    *output << shape.width() << 'x' << shape.height();
}

namespace progression {

namespace {

using testing::ElementsAre;
using tools::GameEvents;

class Sequences : public testing::Test {
protected:
    explicit Sequences(QSize window = {1920, 1080}) : game({.windowSize = window}) {
        support::StartAsVeteran(game);
        for (const auto event : {GameEvents::OnNarrativeStarted, GameEvents::OnNarrativeEnded,
                                 GameEvents::OnNarrativeStepStarted, GameEvents::OnNarrativeStepEnded}) {
            listeners.push_back(
                tools::GameTriggerBase::CreateExecuteAlways(event, "Test", [this, event](const auto& params) {
                    const tools::ParamValue* step = params.Find("NarrativeStep");
                    heard.push_back(fmt::format("{} {}{}", static_cast<int>(event),
                                                params.Find("NarrativeID")->ToString(), step ? step->ToString() : ""));
                }));
            listeners.back().SubscribeTrigger();
        }
    }

    /// Arms a sequence that `Start(id)` starts, with one line for each speaker.
    template <class Kind>
    Kind& Arm(std::list<Kind>& all, const std::string& id, const std::vector<std::string>& speakers) {
        Kind& sequence = all.emplace_back();
        sequence.NarrativeID = id;
        for (const std::string& speaker : speakers)
            sequence.NarrativeSteps.push_back({speaker, "Neutral", "Common.Ok"});
        sequence.Trigger.Event = GameEvents::OnCustomEvent;
        sequence.Trigger.AdditionalParams["Start"] = id;
        sequence.SetupTrigger();
        return sequence;
    }

    GodBoxData& ArmBox(const std::string& id, const std::vector<std::string>& speakers = {}) {
        GodBoxData& box = Arm(boxes, id, speakers);
        box.KeepInputBlocked = box.KeepDarkOverlay = false;
        return box;
    }

    void Start(const std::string& id) {
        tools::CustomEventParams params;
        params.With("Start", id).Finally([this, id] { released.push_back(id); });
        tools::CallEvent(GameEvents::OnCustomEvent, params);
    }

    /// Shows a screen of the test's own on the home's front scene, in place of the home's controls: what lies outside
    /// it, a line may hide.
    void ShowInFront(const char* qml) {
        QQuickItem* front = engine::Scenes::Find("MainAccessScene");
        for (QQuickItem* control : front->childItems()) control->setVisible(false);
        game.Show(qml)->setParentItem(front);
    }

    /// Shows the small line of a box that marks `element` with the hand and the highlight. The big dialogue has a
    /// place of its own; the small line is the one placed.
    void ShowLineMarking(const std::string& element) {
        GodBoxData& box = ArmBox("A", {"Kestrel"});
        box.UseBigNarrative = false;
        box.GodBoxElements = {{.GodBoxElement = element, .ShowPointer = true, .ShowHighlight = true}};
        Start("A");
        game.UntilScene("GodBoxScene");
        game.Wait(0.5);
    }

    /// Where the first item on show of that name lies on the stage.
    static QRectF Place(const std::string& name) {
        const auto items = support::VisibleItems(name);
        if (items.empty()) throw std::runtime_error(name + " is not on show");
        const QQuickItem* item = items.front();
        return item->mapRectToItem(engine::Stage::Root(), item->boundingRect());
    }

    static int Seen(const std::string& id) { return player::PlayerProfile::Instance()->TriggersCounter()[id]; }
    static NarrativeManager& Manager() { return *NarrativeManager::Instance(); }

    support::Driver game;
    std::list<tools::GameTriggerBase> listeners;
    std::list<Narrative> stories;
    std::list<GodBoxData> boxes;
    std::vector<std::string> heard;
    std::vector<std::string> released;
};

TEST_F(Sequences, AStoryTakesOneTapALineAndIgnoresTapsWhileSpeakersChange) {
    Arm(stories, "A", {"Kestrel", "Orwin", "Wren"});
    Start("A");
    game.UntilScene("NarrativeScene");
    game.Wait(0.5);
    game.Back();
    game.Tap("nextLine");
    game.Tap("nextLine");
    EXPECT_EQ(game.TextOf("speaker"), "Orwin");

    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_TRUE(released.empty());
        game.Wait(0.5);
        game.Tap("nextLine");
    }
    EXPECT_THAT(heard, ElementsAre("802 A0", "800 A", "803 A0", "802 A1", "803 A1", "802 A2", "801 A"));
    EXPECT_THAT(released, ElementsAre("A"));
    EXPECT_EQ(Seen("A"), 1);
}

TEST_F(Sequences, OneReplacedBeforeItsSceneHasLoadedEndsOnceAndIsNeverShown) {
    Arm(stories, "A", {"Kestrel"});
    Arm(stories, "B", {"Orwin"});
    Start("A");
    Start("B");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("speaker"), "Orwin");
    game.Tap("nextLine");
    game.Wait(0.2);

    EXPECT_THAT(heard, ElementsAre("801 A", "802 B0", "800 B", "801 B"));
    EXPECT_THAT(released, ElementsAre("A", "B"));
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
}

TEST_F(Sequences, ANewMainSceneEndsTheOpenOneAndLiftsTheBlocker) {
    Arm(boxes, "A", {"Kestrel"});
    Start("A");
    game.UntilScene("GodBoxScene");
    tools::TransitionManager::Instance()->ReloadCurrentScene();
    game.Wait(2);

    EXPECT_THAT(released, ElementsAre("A"));
    EXPECT_FALSE(Manager().IsShowingNarrative());
    EXPECT_FALSE(Manager().Curtain().IsBlocking() || Manager().Curtain().IsDark());
}

TEST_F(Sequences, GodBoxesAreSavedOnlyAtACheckpointButCountAsSeenAtOnce) {
    shell::GameConfig::GodBoxConfig().GodboxSegments.push_back("C");
    ArmBox("A");
    ArmBox("C").Trigger.ShowOnlyAfter = "A";

    Start("C");
    EXPECT_TRUE(heard.empty());
    Start("A");
    EXPECT_EQ(Seen("A"), 0);
    Start("C");
    EXPECT_EQ(Seen("A"), 1);
    EXPECT_EQ(Seen("C"), 1);
}

TEST_F(Sequences, OnlyTheShownButtonWorksAndItRunsBeforeTheBoxAdvances) {
    ArmBox("A").GodBoxElements = {{.GodBoxElement = "Unknown"},
                                  {.GodBoxElement = "Home.Fight", .BringToFront = true, .BlockInput = true},
                                  {.GodBoxElement = "Home.Deck", .BringToFront = true}};
    Start("A");
    game.UntilScene("GodBoxScene");
    EXPECT_EQ(support::TouchableControls().size(), 1u);

    game.Tap("tutorialTarget");
    game.UntilScene("DeckManagerScreen");
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene", "DeckManagerScreen"));
    EXPECT_THAT(released, ElementsAre("A"));
}

TEST_F(Sequences, ABoxWhoseButtonGoesAwayTakesAnyTap) {
    QQuickItem* button = game.Show(R"(Button { width: 99; height: 99; GodBoxElement { godboxID: ["Fleeting"] } })");
    ArmBox("A").GodBoxElements = {{.GodBoxElement = "Fleeting", .BringToFront = true}};
    Start("A");
    game.UntilScene("GodBoxScene");
    EXPECT_FALSE(game.CanTap("nextLine"));

    engine::Destroy(button);
    game.Tap("nextLine");
    EXPECT_THAT(released, ElementsAre("A"));
}

TEST_F(Sequences, AnEndEventDuringAChangeOfSpeakerStillAdvancesAndReleasesItsRaiser) {
    GodBoxData& box = ArmBox("A", {"Kestrel"});
    box.EndTrigger.emplace().Event = GameEvents::OnStaffEarnXP;
    box.SetupTrigger();
    Start("A");
    game.Until([this] { return game.HasScene("GodBoxScene"); });
    game.Step(2);

    tools::CallEvent(GameEvents::OnStaffEarnXP,
                     tools::GeneralEventParams().Finally([this] { released.push_back("end"); }));
    EXPECT_TRUE(released.empty());
    game.Wait(0.5);
    EXPECT_THAT(released, ElementsAre("A", "end"));
}

TEST_F(Sequences, TheLineAndTheHandLeaveTheMarkedControlAndTheTextsOfTheScreenToRead) {
    // The line would usually go to the top, over the title; the hand would come from below, over the caption. Both
    // stand on the screen in front, in place of the home's own controls: what lies outside it, the line may hide.
    ShowInFront(R"(Item {
        anchors.fill: parent
        Text { objectName: "title"; x: 300; y: 120; width: 1300; height: 260; text: "Title"; font.pixelSize: 200 }
        Button {
            x: 200; y: 450; width: 200; height: 200
            GodBoxElement { godboxID: ["Low"] }
            Text { objectName: "caption"; y: 150; width: 200; height: 50; text: "JAB"; font.pixelSize: 40 }
        }
    })");
    ShowLineMarking("Low");

    for (const char* kept : {"title", "caption"}) EXPECT_FALSE(Place("line").intersects(Place(kept))) << kept;
    // The plate and the speaker's name, which stands out of it, stay off what is pointed at.
    for (const char* part : {"dialogue", "speaker"}) {
        for (const char* kept : {"tutorialMark", "tutorialPointer"}) {
            EXPECT_FALSE(Place(part).intersects(Place(kept))) << part << " " << kept;
        }
    }
    EXPECT_FALSE(Place("tutorialPointer").intersects(Place("caption")));
}

// A row that a tap removes is pointed at by its sign, wherever words leave the hand room.
TEST_F(Sequences, TheHandTouchesThePartOfAnElementThatItNames) {
    ShowInFront(R"(Item {
        anchors.fill: parent
        Button {
            x: 300; y: 400; width: 900; height: 96
            GodBoxElement { godboxID: ["Row"]; pointAt: sign }
            Rectangle { objectName: "dot"; x: 10; y: 24; width: 48; height: 48 }
            Rectangle { id: sign; objectName: "sign"; x: 830; y: 22; width: 52; height: 52 }
        }
        Text { x: 900; y: 290; width: 190; height: 100; text: "Above"; font.pixelSize: 60 }
        Text { x: 900; y: 506; width: 190; height: 100; text: "Below"; font.pixelSize: 60 }
        Text { x: 1270; y: 380; width: 400; height: 140; text: "Beside"; font.pixelSize: 90 }
    })");
    ShowLineMarking("Row");

    EXPECT_TRUE(Place("tutorialPointer").intersects(Place("sign")));
    EXPECT_FALSE(Place("tutorialPointer").intersects(Place("dot")));
}

// A button on a card in a list is read with its card: the line leaves the whole card to be seen, though the words
// of the other cards are all that is left for it to hide.
TEST_F(Sequences, TheLineLeavesInSightTheCardWhoseButtonItPointsAt) {
    ShowInFront(R"(Item {
        anchors.fill: parent
        ScrollList {
            y: 140; width: 1920; height: 800
            contentWidth: row.width

            Row {
                id: row
                spacing: 20

                Repeater {
                    model: 3

                    Item {
                        objectName: "card" + index
                        width: 600; height: 800

                        Grid {
                            columns: 2; visible: index > 0
                            Repeater { model: 6; Text { width: 300; height: 130; text: "Word"; font.pixelSize: 90 } }
                        }
                        Button {
                            y: 680; width: 600; height: 96
                            GodBoxElement { godboxID: index === 0 ? ["First"] : [] }
                        }
                    }
                }
            }
        }
    })");
    ShowLineMarking("First");

    EXPECT_FALSE(Place("dialogue").intersects(Place("card0")));
}

/// A row of `count` words of `size`, side by side from `from`, as a line of a screen's labels.
void AddWords(ReadingMap& map, QPointF from, int count, QSizeF size) {
    for (int column = 0; column < count; ++column) {
        map.texts.push_back({QRectF(from + QPointF(column * size.width(), 0), size)});
    }
}

// What is pointed at, and the stage's edge, weigh more than all the words on show.
TEST(ReadingMap, HidesEveryWordBeforeTheHandOrLeavingTheStage) {
    const QRectF stage(0, 0, 1920, 1080);
    ReadingMap map;
    AddWords(map, {0, 0}, 12, {100, 100});
    map.keepClear = {QRectF(1500, 0, 50, 50)};
    const std::vector<Candidate> places{
        {QRectF(1540, 40, 300, 100)}, {QRectF(1700, 0, 300, 100)}, {QRectF(0, 0, 1200, 100)}};
    EXPECT_EQ(LeastCovering(map, stage, places), 2u);
}

// Of what a line speaks of, it hides no more than a sliver where some place allows, even at the cost of words.
TEST(ReadingMap, HidesNoMoreThanASliverOfASubjectWhereAPlaceAllows) {
    const QRectF stage(0, 0, 1920, 1080);
    ReadingMap map;
    map.subjects = {{QRectF(0, 0, 1000, 1000), ReadingMap::kSubject}};
    AddWords(map, {1000, 900}, 6, {100, 100});
    // A fifth of the subject, or a twentieth of it and the six words.
    const std::vector<Candidate> places{{QRectF(0, 0, 1000, 200)}, {QRectF(900, 500, 1000, 500)}};
    EXPECT_EQ(LeastCovering(map, stage, places), 1u);
}

// A button that a place could hide whole, as a tab or an "i", weighs more than a few words once the line cuts into it;
// one larger than the place, as a card, weighs as words do.
TEST(ReadingMap, KeepsOffAButtonItCouldHideWholeBeforeWords) {
    const QRectF stage(0, 0, 1920, 1080);
    ReadingMap map;
    map.controlWeight = 4;
    map.texts = {{QRectF(0, 0, 96, 96), 1, true}, {QRectF(1000, 0, 300, 400), 1, true}};
    AddWords(map, {500, 0}, 3, {100, 50});
    const std::vector<Candidate> over{{QRectF(0, 0, 300, 200)}, {QRectF(500, 0, 300, 200)}};
    EXPECT_EQ(LeastCovering(map, stage, over), 1u) << "the three words are hidden rather than the button";
    const std::vector<Candidate> overTheCard{{QRectF(1000, 0, 300, 200)}, {QRectF(500, 0, 300, 200)}};
    EXPECT_EQ(LeastCovering(map, stage, overTheCard), 0u) << "half a card costs half a word";

    map.controlWeight = 0;
    EXPECT_EQ(LeastCovering(map, stage, over), 0u);
}

// A bar is read along its length, so a place that cuts across its end loses it whole, however long it is.
TEST(ReadingMap, KeepsOffTheEndOfALongBarBeforeWords) {
    const QRectF stage(0, 0, 1920, 1080);
    ReadingMap map;
    map.controlWeight = 4;
    map.texts = {{QRectF(0, 500, 900, 50), 1, true, true}};
    AddWords(map, {1000, 0}, 3, {100, 50});
    const std::vector<Candidate> places{{QRectF(600, 400, 300, 200)}, {QRectF(1000, 0, 300, 200)}};
    EXPECT_EQ(LeastCovering(map, stage, places), 1u);
}

// What a speaker standing above the plate hides counts with what the plate hides; the rest of the band above it is
// clear, so that the plate can stand below the balances while the speaker stands beside them.
TEST(ReadingMap, WeighsWhatStandsAboveAPlateWithThePlate) {
    const QRectF stage(0, 0, 1920, 1080);
    ReadingMap map;
    map.subjects = {{QRectF(1000, 0, 300, 100), ReadingMap::kSubject}};
    const QRectF plate(0, 120, 1320, 200);
    const std::vector<Candidate> standingOnTheBalance{{plate, 0, QRectF(1050, 60, 260, 60)}, {plate.translated(0, 40)}};
    EXPECT_EQ(LeastCovering(map, stage, standingOnTheBalance), 1u);
    const std::vector<Candidate> standingBeside{{plate, 0, QRectF(0, 60, 260, 60)}, {plate.translated(0, 40)}};
    EXPECT_EQ(LeastCovering(map, stage, standingBeside), 0u);
}

// What a screen keeps in sight is a subject of every line while that screen is in sight, and only as far as its words
// go; a screen that hides all below takes it out of sight.
TEST_F(Sequences, WhatAScreenKeepsInSightIsASubjectWhileItIsInSight) {
    QQuickItem* shown = game.Show(R"(Item {
        anchors.fill: parent
        Text { objectName: "kept"; x: 100; y: 100; width: 800; height: 400; text: "Kept"; GodBoxElement { keptInSight: true } }
        Item {
            objectName: "cover"
            anchors.fill: parent
            visible: false
            SceneFrame { hidesBelow: true }
            Rectangle { anchors.fill: parent; color: "black" }
        }
    })");
    const auto keptAt = [&](const QRectF& place) {
        const ReadingMap map = ReadingMap::Of(*engine::Stage::Root(), nullptr, {});
        return std::ranges::count_if(map.subjects, [&](const auto& subject) { return subject.place == place; });
    };
    const QRectF words = Place("kept");
    ASSERT_LT(words.height(), 400);
    EXPECT_EQ(keptAt(words), 1);
    shown->findChild<QQuickItem*>("cover")->setVisible(true);
    EXPECT_EQ(keptAt(words), 0);
}

/// What stands where the tutorial's line would usually go, across the bottom, and what it leaves the line elsewhere.
struct InTheWay {
    const char* name;
    const char* picture;
    /// Words fill the rest of the stage; else it is empty.
    bool wordsElsewhere;
    bool hidden;
};

void PrintTo(const InTheWay& way, std::ostream* output) {
    *output << way.name;
}

class LineInTheWay : public Sequences, public testing::WithParamInterface<InTheWay> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, LineInTheWay,
    testing::Values(InTheWay{"Picture", R"(key: "Card.Cross"; x: 300; y: 690; width: 1300; height: 360)", false, false},
                    InTheWay{"PictureOrWords", R"(key: "Card.Cross"; x: 300; y: 690; width: 1300; height: 360)", true,
                             true},
                    InTheWay{"Light", R"(key: "Fx.Glow"; x: 300; y: 690; width: 1300; height: 360)", false, true},
                    InTheWay{"Backdrop", R"(key: "Backdrop.Arena"; width: 1920; height: 1080)", false, true}),
    [](const auto& way) { return way.param.name; });

// Where nothing is clear, the line hides a picture before words and numbers; light and a backdrop show nothing to hide.
TEST_P(LineInTheWay, HidesAPictureOnlyWhereWordsAreTheOtherChoice) {
    const InTheWay& way = GetParam();
    for (const std::string& scene : engine::Scenes::LoadedNames()) engine::Scenes::Find(scene)->setVisible(false);
    QQuickItem* screen = game.Show(fmt::format(R"(Item {{
        anchors.fill: parent
        Picture {{ objectName: "picture"; {} }}
        Grid {{
            y: 90; columns: 6; visible: {}
            Repeater {{ model: 30; Text {{ objectName: "word"; width: 320; height: 120; text: "Word"; font.pixelSize: 90 }} }}
        }}
    }})",
                                               way.picture, way.wordsElsewhere));
    game.Step();

    const QRectF stage(QPointF(), engine::Stage::Size());
    const QSizeF size(1320, 200);
    std::vector<Candidate> places{{QRectF(QPointF(300, 844), size)}};
    std::ranges::copy(BoxPlaces(size, stage.adjusted(0, 76, 0, -36)), std::back_inserter(places));
    const QRectF line =
        places.at(LeastCovering(ReadingMap::Of(*engine::Stage::Root(), screen, {}), stage, places)).place;

    const auto place = [](const QQuickItem* item) {
        return item->mapRectToItem(engine::Stage::Root(), item->boundingRect());
    };
    EXPECT_EQ(line.intersects(place(support::VisibleItems("picture").at(0))), way.hidden);
    for (const QQuickItem* word : support::VisibleItems("word")) EXPECT_FALSE(line.intersects(place(word)));
}

/// The window scales the stage, and widens or heightens it for another shape.
class SequencesInAWindow : public Sequences, public testing::WithParamInterface<QSize> {
protected:
    SequencesInAWindow() : Sequences(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Shapes, SequencesInAWindow,
                         testing::Values(QSize(1280, 720), QSize(1440, 1080), QSize(2400, 1080)),
                         testing::PrintToStringParamName());

// The line and the hand are placed on the stage, so the texts that they keep clear of must be found there too.
TEST_P(SequencesInAWindow, TheTextsToReadAreFoundWhereTheStageHasThem) {
    game.Show(R"(Item {
        anchors.fill: parent
        Text { x: 1200; y: 700; width: 400; height: 100; text: "Title" }
    })");
    const ReadingMap map = ReadingMap::Of(*engine::Stage::Root(), nullptr, {});
    ASSERT_FALSE(map.texts.empty());
    EXPECT_TRUE(std::ranges::any_of(
        map.texts, [](const ReadingMap::Text& text) { return QRectF(1200, 700, 400, 100).contains(text.place); }));
}

TEST_F(Sequences, APopUpOverItsOwnScreenIsReadBeforeWhatItCovers) {
    game.Show(R"(Item {
        anchors.fill: parent
        Text { x: 100; y: 100; text: "Under" }
        Item {
            anchors.fill: parent
            SceneFrame { coversScreen: true }
            Text { x: 100; y: 600; text: "Over" }
        }
        Text { x: 100; y: 900; text: "Above" }
    })");
    const ReadingMap map = ReadingMap::Of(*engine::Stage::Root(), nullptr, {});
    const auto weightAt = [&](qreal y) {
        const auto text = std::ranges::find_if(map.texts, [y](const auto& text) { return text.place.top() == y; });
        return text == map.texts.end() ? -1 : text->weight;
    };
    EXPECT_THAT(weightAt(100), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(weightAt(600), 1);
    EXPECT_EQ(weightAt(900), 1);
    // What the pop-up shows is what a line over it speaks of; the texts around it are not. (The balances of the game
    // below are subjects of their own.)
    const auto subjectsAt = [&](qreal y) {
        return std::ranges::count_if(map.subjects, [y](const auto& subject) { return subject.place.top() == y; });
    };
    EXPECT_EQ(subjectsAt(600), 1);
    EXPECT_EQ(subjectsAt(100) + subjectsAt(900), 0);
}

TEST_F(Sequences, ALineAboutAScreenGoesWhenThatScreenCloses) {
    game.Tap("home.deck");
    game.UntilScene("DeckManagerScreen");
    ArmBox("A", {"Kestrel"}).GodBoxElements = {{.GodBoxElement = "Deck.Save", .ShowPointer = true}};
    Start("A");
    game.UntilScene("GodBoxScene");

    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::DeckManagerScreen);
    game.Wait(1);
    EXPECT_FALSE(game.HasScene("GodBoxScene"));
    EXPECT_THAT(released, ElementsAre("A"));
}

TEST_F(Sequences, TheFirstElementKeepsAnIdUnlessALaterOneForcesIt) {
    const auto show = [this](const char* extra) {
        return game.Show(fmt::format(R"(Item {{ GodBoxElement {{ godboxID: ["Twice"]; {} }} }})", extra));
    };
    const auto holder = [] { return GodBoxElementsManager::GetGodBoxElement("Twice")->parentItem(); };

    QQuickItem* first = show("");
    engine::DestroyImmediate(show(""));
    EXPECT_EQ(holder(), first);
    QQuickItem* forced = show("force: true");
    engine::DestroyImmediate(first);
    EXPECT_EQ(holder(), forced);
}

}  // namespace

}  // namespace progression
