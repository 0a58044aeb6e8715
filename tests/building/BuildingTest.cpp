/*
 * Plays the building scene the way a player would, by taps, drags and wheel turns on the driver,
 * then compares what is on screen with the camera, the account and the saved profile. Tests that
 * need a particular state write it to the profile before they enter, because the scene is built
 * from what is saved. Chapters are finished through the missions manager instead of being played.
 * The last two tests stay out of the scene and walk through the catalogues of both dojos, which
 * are read for whichever dojo is current.
 */
#include "Dojo.h"
#include "building/camera/BuildingCameraHandler.h"
#include "building/catalogue/RoomsConfiguration.h"
#include "building/expansion/BuildingUpgradeSceneModel.h"
#include "building/input/InputManager.h"
#include "building/layout/BuildingFactory.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "player/config/SkinsConfiguration.h"
#include "player/staff/StaffConfiguration.h"
#include "player/state/BuildingSaveState.h"
#include "progression/missions/MissionsConfiguration.h"
#include "progression/missions/MissionsManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/SceneFlowHandler.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace building {
namespace {

using player::StaffDojo;

class Building : public Dojo {
protected:
    static QVector3D Eye() { return Scene().Camera()->Eye(); }

    /// Completes the running chapter as its last claim would, which opens the dojo selection.
    void FinishChapter() {
        // The chapter index is read for the current dojo, so the same helper finishes a chapter in
        // either one. The missions are removed from the shared configuration itself, which leaves
        // the chapter with nothing open when the manager checks it.
        auto* missions = progression::MissionsManager::Instance();
        const StaffDojo dojo = Profile().CurrentDojo();
        shell::GameConfig::GetMissionSetData(dojo, missions->GetCurrentChapterIndex(dojo)).Missions.clear();
        missions->CheckForUpdateMissionSet();
        missions->FinishMission();
        driver.UntilScene("SelectDojoPopUp");
    }

    // Moves Vantor Zel on directly through the manager, with the selection closed instead of
    // answered. It follows FinishChapter, which leaves that selection open, and it serves this one
    // dojo only.
    void SkipChapterChoice() {
        support::CloseAllPopups(driver);
        progression::MissionsManager::Instance()->SetNextChapter(StaffDojo::VantorZel);
        progression::MissionsManager::Instance()->InitializeMissionSet(StaffDojo::VantorZel);
    }

    // The finger travels 600 pixels down the screen and the view moves the opposite way, up the
    // building, just as a drag to the right lowers the eye's x.
    void LookUp() { driver.Drag({960, 260}, {960, 860}); }
};

TEST_F(Building, TapsSelectAndDeselectWhileDragsAndTheWheelOnlyMoveTheCamera) {
    Save(1, RoomType::CardGenerator, RoomState::Idle);
    Enter();
    const QVector3D overview = Eye();
    const QPointF room = driver.Find("room.1/select").point;
    // The drag starts on the room's own select control, so it also shows that a press which moves
    // away does not count as a tap on the room.
    driver.Drag(room, room + QPointF(120, 0));
    driver.Wait(0.3);
    EXPECT_LT(Eye().x(), overview.x() - 1);
    EXPECT_FALSE(driver.IsShown("roomMenu"));
    driver.Wheel(room, 2);
    driver.Wait(0.5);
    // Two steps of the wheel bring the eye 4 nearer along z, so a step is worth 2.
    EXPECT_NEAR(Eye().z(), overview.z() + 4, 0.1);

    // Each way out has to leave the room deselected before the next round begins: a tap on a
    // selected room deselects it, so a leftover selection would turn the next round's opening tap
    // into a closing one.
    const std::function<void()> waysOut[] = {
        [&] { driver.Tap("room.1/select"); },
        [&] {
            driver.Wheel({960, 500}, -9);
        },
        [&] {
            driver.Drag({960, 400}, {1300, 400});
        },
        [&] { driver.Back(); },
    };
    for (const auto& leave : waysOut) {
        Tap({"room.1/select"});
        ASSERT_TRUE(driver.CanTap("roomMenu/info"));
        leave();
        driver.Wait(1);
        EXPECT_FALSE(driver.IsShown("roomMenu"));
        EXPECT_FALSE(Scene().IsRoomSelected(&Room(1)));
        EXPECT_TRUE(InputManager::Instance()->IsInputActive());
    }
}

TEST_F(Building, ItsRoomsStandAsLastDrawnWhileAPopUpEasesInAndAreLiveOnceItIsUpOrGone) {
    Enter();
    // Neither item is looked up by name: the live view is the first item of the viewport's class,
    // the still picture the first that has a property called wanted.
    const auto items = engine::Scenes::Find("BuildingScene")->findChildren<QQuickItem*>();
    const auto world =
        std::ranges::find_if(items, [](const QQuickItem* item) { return item->inherits("QQuick3DViewport"); });
    const auto still =
        std::ranges::find_if(items, [](const QQuickItem* item) { return item->property("wanted").isValid(); });
    ASSERT_NE(world, items.end());
    ASSERT_NE(still, items.end());
    // The live view is asked first, so it wins if both are visible. With neither visible the
    // building is not drawn at all.
    const auto shown = [&]() -> std::string {
        return (*world)->isVisible() ? "live" : (*still)->isVisible() ? "as last drawn" : "not at all";
    };

    // A pop-up that the building shows around, a screen whose backdrop hides it, and one that eases in while it
    // still waits for the backend.
    const struct {
        std::vector<std::string> controls;
        std::string popUp;
        std::string onceUp;
    } openings[] = {{{"menu", "settings"}, "Settings", "live"},
                    {{"social"}, "SocialScreen", "not at all"},
                    {{"store"}, "StoreScreen", "not at all"}};
    for (const auto& [controls, popUp, onceUp] : openings) {
        EXPECT_EQ(shown(), "live") << "before " << popUp;
        // The controls before the last go through Tap, which waits for each to settle. The last is
        // tapped on the driver without that wait, so the pop-up is caught while it still eases in.
        // For the settings, "menu" settles and "settings" does not; a list of one skips the loop.
        for (std::size_t control = 0; control + 1 < controls.size(); ++control) Tap({controls[control]});
        driver.Tap(controls.back());
        driver.Until([&] { return driver.HasScene(popUp); }, popUp);
        EXPECT_EQ(shown(), "as last drawn") << popUp << " eases in";
        driver.Wait(0.5);
        EXPECT_EQ(shown(), onceUp) << popUp << " is up";
        driver.Back();
        // No frame is stepped between the pop-up's end and the check, so a building that came back
        // a frame late would fail here.
        driver.UntilGone(popUp);
        EXPECT_EQ(shown(), "live") << "in the first frame without " << popUp;
    }

    // A pop-up that eases in as the screen that hid the building goes finds no drawing of it to show.
    Tap({"students"});
    ASSERT_EQ(shown(), "not at all");
    // The settings are opened from code, on top of the student screen that hides the building.
    // Closing that screen next leaves the pop-up above a building that was not drawn in the frame
    // before.
    tools::OpenPopup(tools::SceneIdentifier::Settings);
    driver.Until([&] { return driver.HasScene("Settings"); }, "the settings");
    tools::SceneFlowHandler::CloseLastSceneWithIdentifier("StudentCollectionScreen");
    // Single steps matter here: the first frame has to draw the building live, and only the second
    // has a drawing to hold on to.
    driver.Step();
    EXPECT_EQ(shown(), "live") << "the frame before drew nothing of it";
    driver.Step();
    EXPECT_EQ(shown(), "as last drawn") << "the frame before drew it";
}

TEST_F(Building, EarnedFloorsAreOfferedInTurnEvenAfterARestartAndAreWaitedForOrRushed) {
    Save(0, RoomType::CardGenerator, RoomState::Idle);
    Enter();
    Tap({"room.0/select"});
    EXPECT_FALSE(driver.IsShown("expansion"));
    // Three chapters are finished in one sitting, which earns more than one floor before any is
    // built. That is what lets the second offer be checked after the restart below.
    for (int chapter = 2; chapter <= 4; ++chapter) {
        FinishChapter();
        SkipChapterChoice();
    }
    EXPECT_TRUE(driver.IsShown("expansion/offer"));
    EXPECT_FALSE(driver.IsShown("roomMenu"));

    const int coins = Account().SoftCurrency();
    Tap({"expansion/offer", "ExpansionPopUp/accept"});
    EXPECT_EQ(coins - Account().SoftCurrency(), 500);
    // The floor is finished while the game is closed: 301 seconds away are enough for it, and its
    // rooms are there on the return.
    ComeBackAfter(301);
    EXPECT_EQ(Scene().Building()->Rooms().size(), 8U);

    // Entering again resets the view, so it is moved up to the next offer before that is tapped.
    LookUp();
    driver.Wait(0.3);
    const int gems = Account().HardCurrency();
    // This floor is started and rushed in one go. The 15 gems are the price of the rush, since the
    // balance is read before the offer is accepted.
    Tap({"expansion/offer", "ExpansionPopUp/accept", "expansion/rush", "BottomPopUp/accept"});
    EXPECT_EQ(gems - Account().HardCurrency(), 15);
    EXPECT_EQ(Scene().Building()->State().LevelAmount, 2);
    EXPECT_FALSE(driver.IsShown("expansion"));

    // The building had eight rooms after its first added floor, so room 10 comes with the second.
    // Its height of 7 shows that it was placed up there.
    Tap({"room.10/build", "BottomPopUp/accept"});
    EXPECT_EQ(Room(10).Type(), RoomType::CardGenerator);
    EXPECT_EQ(Room(10).WorldPosition(), QVector3D(2.5, 7, 0));
}

TEST_F(Building, AFloorThatEndsUnderItsRushOfferWithdrawsIt) {
    // The building is saved with no added floor finished and one begun at this moment, so the rush
    // control is there as soon as the scene opens.
    Profile().SaveBuilding(std::make_shared<player::BuildingSaveState>(
        player::BuildingSaveState{"VantorBuilding", 0, false, true, tools::Now()}));
    Enter();
    const int gems = Account().HardCurrency();
    Tap({"expansion/rush"});
    // The hour passes while the rush offer is still open and unanswered. The offer has to go by
    // itself, the floor has to count as finished, and no gems may be taken.
    driver.JumpClock(3600);
    driver.UntilGone("BottomPopUp");
    driver.Find("room.4/build");
    EXPECT_EQ(Scene().Building()->State().LevelAmount, 1);
    EXPECT_EQ(Account().HardCurrency(), gems);
}

TEST_F(Building, PickingADojoMovesTheFinishedOneOnAndOnlyAnOpenedOneCanBePicked) {
    auto* missions = progression::MissionsManager::Instance();
    Enter();
    FinishChapter();
    EXPECT_TRUE(driver.CanTap("VantorZel/enter"));
    EXPECT_FALSE(driver.CanTap("SorelDo/enter")) << "the first chapter was skipped, not completed";

    // The scene is loaded directly because the button for Sorel Do cannot be tapped yet. From here
    // on it is the current dojo, so the next FinishChapter works on its chapter.
    BuildingSceneLoader::LoadScene(StaffDojo::SorelDo);
    driver.UntilGone("SelectDojoPopUp");
    driver.Wait(1.5);
    support::CloseAllPopups(driver);
    FinishChapter();
    // Back does not close the selection: it still shows the title of Sorel Do's next chapter, and
    // Vantor Zel is entered from it below.
    driver.Back();
    EXPECT_TRUE(driver.Shows(tools::Text(missions->GetNextChapter(StaffDojo::SorelDo).TitleText)));

    Tap({"VantorZel/enter"});
    driver.UntilGone("SelectDojoPopUp");
    driver.Wait(1);
    // Indices count from zero, so 1 is the second chapter. It is the pick of the other dojo that
    // moves the finished one there.
    EXPECT_EQ(missions->GetCurrentChapterIndex(StaffDojo::SorelDo), 1);
    EXPECT_EQ(Scene().Building()->State().BuildingID, "VantorBuilding");
}

TEST_F(Building, AShellUpgradeIsInstalledOnlyWhenAccepted) {
    Enter();
    BuildingHandler& shown = *Scene().Building();
    ASSERT_EQ(shown.GetUpgrades().size(), 1U);
    const UpgradeConfiguration& logo = *shown.GetUpgrades().front();
    EXPECT_EQ(logo.GetStatisticID(), "UPGRADE_Logo_1");
    // A preview followed by a restore must leave no trace. The current upgrade is looked up
    // afterwards and has to be the one of level 0.
    shown.PreviewUpgrade(logo);
    shown.RestoreUpgrade(logo.UpgradeSlotType);

    BuildingUpgradeSceneModel offer;
    offer.CurrencyCost = logo.Cost;
    offer.CurrentUpgrade = shown.FindConf(logo.UpgradeSlotType);
    offer.NextUpgrade = &logo;
    // The callback refers to the handler and the upgrade by reference, so both have to outlive the
    // pop-up. Nothing is installed until it runs.
    offer.OnAccept = [&] { shown.ReplaceUpgrade(logo); };
    EXPECT_EQ(offer.CurrentUpgrade->Level, 0);
    tools::TransitionManager::Instance()->LoasSceneByName("BuildingUpgradePopUp", offer,
                                                          tools::LoadSceneMode::Additive);
    Tap({"BuildingUpgradePopUp/accept"});
    // The saved building maps each slot to the level installed in it, so the value 1 stands for
    // the accepted logo.
    EXPECT_EQ(Profile().LoadBuilding("VantorBuilding")->Upgrades.at(logo.UpgradeSlotType), 1);
}

TEST_F(Building, EveryRoomAndSkinHasItsSetThumbnailAndName) {
    for (const StaffDojo dojo : {StaffDojo::VantorZel, StaffDojo::SorelDo}) {
        // The dojo is set before anything is read, since the rooms and skins that follow are those
        // of the current dojo.
        Profile().SetCurrentDojo(dojo);
        for (const RoomData& room : BuildingFactory::GetConfigurations()) {
            auto skins = shell::GameConfig::SkinsConfig().GetRoomSkinIDs(room.Type);
            // Names are looked up before the default skin joins the list, because that one needs a
            // set and a thumbnail but no name of its own. The lookups return nothing to check
            // here; a missing text shows up at the step below.
            for (const auto& skin : skins) tools::Text(fmt::format("Skin.{}.{}", room.Type, skin));
            skins.emplace_back(RoomData::c_defaultSkinID);
            for (const auto& skin : skins) {
                EXPECT_TRUE(engine::Assets::Has(room.RoomAddress() + RoomData::GetSkinAddress(skin)))
                    << room.id << skin;
                EXPECT_TRUE(engine::Assets::Has(room.ThumbnailImg(skin))) << room.id << skin;
            }
        }
    }
    driver.Step();  // Fails on the log of a missing text.
}

TEST_F(Building, TheCataloguesHoldWhatTheRoomsCountOn) {
    std::set<RoomType> kinds;
    for (const RoomData& room : BuildingFactory::GetConfigurations()) {
        SCOPED_TRACE(room.id);
        // Inserting a type a second time reports false, so two catalogue entries of one type fail
        // here.
        EXPECT_TRUE(kinds.insert(room.Type).second);
        EXPECT_FALSE(room.ConstructionPrices.empty());
        ASSERT_FALSE(room.RoomStats.empty());
        for (const RoomUpgradeConfiguration& level : room.RoomStats) {
            // A cap of 0 is ruled out, as a room that may hold nothing would have nothing to pay
            // out.
            EXPECT_TRUE(level.MaxGenerationCap == RoomUpgradeConfiguration::kNoCap || level.MaxGenerationCap >= 1);
            // The bonus is the share taken off a cycle's time: 0.1 turns 660 seconds into 594. At
            // 1 the cycle would last no time, and cycles of zero length cannot be measured.
            EXPECT_LT(level.ProductionTimeBonus, 1);
            EXPECT_GE(level.ItemsToGenerate, 1);
        }
    }
    EXPECT_EQ(kinds.size(), 4U);
    EXPECT_EQ(shell::GameConfig::RoomsConfig().Rooms("CardGenerator")->Type, RoomType::CardGenerator);

    // A skin is told from its student by the underscore of the picture's name.
    const auto& students = shell::GameConfig::StaffConfig();
    for (const player::StaffData& student : students.StaffList) {
        SCOPED_TRACE(student.id);
        EXPECT_GT(student.trainingCardTime, 0);
        EXPECT_GT(student.trainingLevelTime, 0);
        // The search runs the other way round from what one may expect: it looks for the id inside
        // the prefix. A student with the id "image" would be found in the picture name of every
        // other student.
        EXPECT_EQ(std::string_view("staff_image_large_").find(student.id), std::string_view::npos);
        for (const auto& skin : student.skins) EXPECT_EQ(skin.find('_'), std::string::npos) << skin;
    }
    // A boost shortens the student's own time, so 0.2 turns 900 seconds into 720, and 1 would
    // leave none.
    for (const player::StaffUpgradeData& level : students.StaffUpgradeData) EXPECT_LT(level.cardGenBoost, 1);

    const auto& tutorial = shell::GameConfig::GodBoxConfig();
    EXPECT_TRUE(std::ranges::any_of(tutorial.GodBoxes, [&](const auto& box) {
        return box.NarrativeID == tutorial.LastRushFTUEGodboxID;
    })) << "until that box has been seen no room produces";

    for (const auto& [dojo, building] :
         {std::pair{StaffDojo::VantorZel, "VantorBuilding"}, {StaffDojo::SorelDo, "SorelBuilding"}}) {
        SCOPED_TRACE(building);
        Profile().SetCurrentDojo(dojo);
        // The free pick of a first upgrade reaches only the skins of the second level.
        EXPECT_FALSE(shell::GameConfig::SkinsConfig().GetRoomSkinIDs(RoomType::CardGenerator, 1).empty());
        for (const RoomData& room : BuildingFactory::GetConfigurations()) {
            // The default skin must not be listed among the skins of a room, as code that adds it
            // to them, like the test above, would then have it twice.
            EXPECT_EQ(std::ranges::count(shell::GameConfig::SkinsConfig().GetRoomSkinIDs(room.Type),
                                         RoomData::c_defaultSkinID),
                      0);
        }
        std::set<std::string> chapters;
        for (const auto& chapter : shell::GameConfig::GetMissionSetList(dojo)) chapters.insert(chapter.ID);
        const BuildingConfiguration* config = BuildingFactory::Instance()->GetBuildingConfig(building);
        ASSERT_TRUE(config);
        EXPECT_FALSE(config->Expansions.empty());
        // A floor is earned by finishing a chapter of its own dojo, so an id that is not among
        // those chapters would leave the floor out of reach.
        for (const FloorConfiguration& floor : config->Expansions)
            EXPECT_TRUE(chapters.contains(floor.UnlockedByChapter));
    }
}

}  // namespace
}  // namespace building
