#include "shell/popups/PopupManager.h"
#include "shell/popups/SimplePopup.h"
#include "shell/settings/ToggleQualitySettings.h"
#include "shell/video/VideoSceneController.h"
#include "support/Driver.h"

namespace shell {
namespace {

TEST(VideoScene, EndsASecondAfterItsIntro) {
    support::Driver game({.start = false});
    auto* scene = engine::FindInChildren<VideoSceneController>(game.Show(R"(VideoSceneController {
        videoAnimator: intro; onVideoFinished: visible = false
        Animator { id: intro; AnimatorState { name: "introanimation"; length: 2 } } })"));
    EXPECT_FALSE(scene->StartCoroutine(scene->InitializeScene()).IsRunning());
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
    popup->SetButtonCallbacks([&] { heard += popup->isVisible() ? "early " : "ok "; }, [&] { heard += "no "; });
    for (const char* button : {"ok", "no"}) {
        popup->Open();
        game.Tap(button);
    }
    EXPECT_EQ(heard, "ok no ");
}

TEST(ToggleQualitySettings, WrapsFromTheBestLevelToTheLowest) {
    support::Driver game({.start = false});
    auto* toggle = engine::FindInChildren<ToggleQualitySettings>(
        game.Show(R"(ToggleQualitySettings { currentQualityText: level; Label { id: level; objectName: "level" } })"));
    for (const std::string level : {"Low", "Medium", "High"}) {
        toggle->ToggleQuality();
        EXPECT_EQ(game.TextOf("level"), "Toggle Q Settings: " + level);
    }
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
