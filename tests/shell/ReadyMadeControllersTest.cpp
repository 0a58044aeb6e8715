/*
 * Drives ready-made scene and pop-up controllers, laid out in small QML snippets, without the real
 * content around them. The first three tests use a driver that has not started the game, so
 * nothing but the snippet is on screen. The later ones run in the started game and call the
 * controllers' methods directly, noting answers in the fixture's list.
 */
#include "ShellTest.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/SimplePopup.h"
#include "shell/popups/StandardPopupControllers.h"
#include "shell/video/VideoSceneController.h"

namespace shell {
namespace {

TEST(VideoScene, EndsASecondAfterItsIntro) {
    support::Driver game({.start = false});
    auto* scene = engine::FindInChildren<VideoSceneController>(game.Show(R"(VideoSceneController {
        videoAnimator: intro; onVideoFinished: visible = false
        Animator { id: intro; AnimatorState { name: "introanimation"; length: 2 } } })"));
    // Initialization must finish within this call, although the intro has two seconds still to
    // play.
    EXPECT_FALSE(scene->StartCoroutine(scene->InitializeScene()).IsRunning());
    // The intro lasts 2 seconds and the end comes 1 second later, so the scene must be up at 2.8
    // and gone at 3.2.
    game.Wait(2.8);
    EXPECT_TRUE(scene->isVisible());
    game.Wait(0.4);
    EXPECT_FALSE(scene->isVisible());
}

TEST(SimplePopup, HidesAndThenAnswers) {
    support::Driver game({.start = false});
    auto* popup =
        engine::FindInChildren<SimplePopup>(game.Show(R"(SimplePopup { visible: false; okBtn: ok; cancelBtn: no
        PrimaryButton { id: ok; objectName: "ok" }
        SecondaryButton { id: no; objectName: "no"; x: 400 } })"));
    std::string heard;
    // The accept answer looks at the pop-up as it runs: "early" would mean that it was called
    // before the pop-up had hidden.
    popup->SetButtonCallbacks([&] { heard += popup->isVisible() ? "early " : "ok "; }, [&] { heard += "no "; });
    for (const char* button : {"ok", "no"}) {
        // An answer hides the pop-up, so it has to be opened again for the second button.
        popup->Open();
        game.Tap(button);
    }
    EXPECT_EQ(heard, "ok no ");
}

TEST(PopupManager, MakesAPanelFromItsTemplateOrSaysThatThereIsNone) {
    support::Driver game({.start = false});
    game.Show(R"(PopupManager { possiblePopups: ({ Base: base })
        Component { id: base
            BasePopup { id: panel; Button { objectName: "shut"; width: 99; height: 99; onTapped: panel.OnClose() } } } })");
    PopupManager& manager = *PopupManager::Instance();
    // The manager knows a template for Base alone, so this ID yields a log line and no panel.
    manager.OpenPopup({.ID = PopupID::ItemPanel});
    EXPECT_THAT(game.Log().Take(), testing::ElementsAre(testing::HasSubstr("Couldn't find pop up for: ItemPanel")));

    bool closed = false;
    // The ID is left at its default, which has to find the Base template.
    manager.OpenPopup({.OnClose = [&] { closed = true; }});
    EXPECT_TRUE(manager.IsPopUpActive());
    game.Tap("shut");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.IsShown("shut"));
}

using StandardPopups = ShellTest;

TEST_F(StandardPopups, EachAnswerRunsItsOwnActionAndAnEmptyTextKeepsTheDesignedOne) {
    // Takes the word now and returns the callback that notes it later, so one helper serves all
    // the answers.
    const auto note = [this](const char* answer) { return [this, answer] { heard.push_back(answer); }; };
    QQuickItem* scenes = game.Show(R"(Item { objectName: "scenes"
        GenericPopUpSceneController {}
        DialogPopupScene { title: top; notice: words
            BodyText { id: top; text: "Designed" }
            BodyText { id: words; y: 60 } } })");

    auto* generic = engine::FindInChildren<GenericPopUpSceneController>(scenes);
    const auto question = std::make_shared<GenericPopupSceneModel>();
    question->OnAccept = note("accept");
    question->OnClose = note("close");
    generic->SetBaseModel(question);
    generic->Accept();
    generic->Cancel();

    auto* dialog = engine::FindInChildren<DialogPopupScene>(scenes);
    dialog->OnAccept();  // Without a model.
    const auto notice = std::make_shared<DialogPopupSceneModel>();
    // The title is not set, so its label must keep "Designed", while the notice replaces "words"
    // with "Given".
    notice->Notice = "Given";
    notice->OnCancel = note("cancel");
    notice->OnExit = note("exit");
    dialog->SetBaseModel(notice);
    dialog->StartCoroutine(dialog->InitializeScene());
    // The model has no accept action, so this call must pass quietly and leave no entry between
    // "close" and "cancel".
    dialog->OnAccept();
    dialog->OnCancel();
    dialog->OnExit();

    EXPECT_THAT(heard, testing::ElementsAre("accept", "close", "cancel", "exit"));
    EXPECT_EQ(game.TextOf("scenes"), "Designed | Given");
}

TEST_F(StandardPopups, ATitleHeaderClosesTheTopPopupAndAPauseLeavesForTheBuilding) {
    QQuickItem* scenes = game.Show("Item { TopTitleScene {}\n PauseScreenPopUpSceneController {} }");
    Open(tools::SceneIdentifier::Settings);
    Open(tools::SceneIdentifier::CodeInputPopUp);
    // One step back takes away the top pop-up, CodeInputPopUp, and must leave Settings below it
    // open.
    engine::FindInChildren<TopTitleScene>(scenes)->OnBack();
    EXPECT_THAT(Popups(), testing::ElementsAre("Settings"));

    engine::FindInChildren<PauseScreenPopUpSceneController>(scenes)->ExitScene();
    game.UntilScene("BuildingScene");
}

}  // namespace
}  // namespace shell
