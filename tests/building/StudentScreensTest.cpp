/*
 * Plays the student screens by tapping named controls through the driver, then checks both what is
 * on show and what the account and the student records hold. State is set directly on a student,
 * the profile or the account before the taps, so the order of those steps decides what a check
 * means. Two tests do without the collection: one fills a skill element on its own, the other
 * shows the picker view with a model whose callback records who was picked.
 */
#include <gmock/gmock.h>

#include "Dojo.h"
#include "building/assign/AssignStudentSceneController.h"
#include "building/students/SkillTreeElement.h"
#include "player/staff/StaffConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

class StudentScreens : public Dojo {
protected:
    void OpenCollection() {
        tools::OpenPopup(tools::SceneIdentifier::StudentCollectionScreen);
        driver.UntilScene("StudentCollectionScreen");
    }

    /// Those of the starting students who are on show.
    std::string Listed() const {
        // Adds first letters in the fixed order of the loop, so with Marisol filtered away the
        // result is "TI", and with none of the three on show it is empty.
        std::string listed;
        for (const std::string id : {"Tobiah", "Marisol", "Ilse"}) {
            if (driver.IsShown("student." + id)) listed += id.front();
        }
        return listed;
    }
};

TEST_F(StudentScreens, TheCollectionsTwoFiltersCombineAndOnlyOwnedStudentsOpen) {
    OpenCollection();
    // The steps build on one another: VantorZel leaves T and M, Grapple on top leaves nobody, and
    // SorelDo replaces VantorZel while Grapple stays, which leaves I. Punch then replaces Grapple,
    // and the second tap on SorelDo takes that filter off, so Punch alone brings T and M back.
    const std::pair<const char*, const char*> steps[] = {
        {"student.Dagny", "TMI"}, {"filter.VantorZel", "TM"}, {"filter.Grapple", ""},
        {"filter.SorelDo", "I"},  {"filter.Punch", ""},       {"filter.SorelDo", "TM"},
    };
    for (const auto& [control, listed] : steps) {
        Tap({control});
        EXPECT_EQ(Listed(), listed) << control;
    }
    // Dagny was tapped in the first step, and no later tap may have opened a student either.
    EXPECT_FALSE(driver.HasScene("StudentInfoScreen"));
}

TEST_F(StudentScreens, ALevelUpIsPaidOnceAndShowsOnTheStudentsOwnScreenOnly) {
    // Levels are stored from zero, so the last one is one below the maximum. Starting at top - 1
    // lets a single upgrade reach it, after which the button must go dead.
    const int top = shell::GameConfig::StaffConfig().StaffMaxLevel() - 1;
    Student("Marisol").level = top - 1;
    // The coins are there from the start, so the refusal further down can only come from the
    // missing experience.
    Account().ModifySoftCurrency(Student("Marisol").NextUpgrade()->cost);
    OpenCollection();
    Tap({"student.Marisol"});
    EXPECT_THAT(driver.TextOf("signature"), testing::HasSubstr("Uppercut")) << "her own move";
    Tap({"StudentInfoScreen/levelUp"});
    EXPECT_FALSE(driver.CanTap("confirm")) << "without the experience";
    driver.Back();

    // An update of another student is announced while Marisol's screen is open; her figures must
    // not react to it.
    const std::string health = driver.TextOf("health");
    player::StaffState::OnStaffUpdate(Student("Tobiah"));
    EXPECT_EQ(driver.TextOf("health"), health);

    Student("Marisol").IncrementXP(1'000'000);
    // Worked out before the tap, while NextUpgrade still speaks of the level that is being bought.
    const int coins = Account().SoftCurrency() - Student("Marisol").NextUpgrade()->cost;
    Tap({"StudentInfoScreen/levelUp", "confirm", "continue"});
    EXPECT_EQ(Student("Marisol").level, top);
    EXPECT_EQ(Account().SoftCurrency(), coins);
    EXPECT_NE(driver.TextOf("health"), health);
    EXPECT_FALSE(driver.CanTap("StudentInfoScreen/levelUp"));
    driver.Back();
    driver.UntilGone("StudentInfoScreen");
}

TEST_F(StudentScreens, ALevelUpThatLacksOnlyCoinsOffersThemAndChecksAgain) {
    Student("Marisol").IncrementXP(1'000'000);
    Account().ModifySoftCurrency(-Account().SoftCurrency());
    OpenCollection();
    Tap({"student.Marisol", "StudentInfoScreen/levelUp"});
    // The info popup stays underneath, so the offer is recognised by another scene having become
    // the last in the list.
    driver.Until([&] { return driver.Scenes().back() != "StudentLevelUpInfo"; }, "the offer of coins", 2);
    driver.Wait(0.5);
    // The coins arrive behind the open offer. Going back must make the popup look at the balance
    // again, or its confirm button would stay out of reach.
    Account().ModifySoftCurrency(1000);
    driver.Back();
    driver.Find("StudentLevelUpInfo/confirm");
}

TEST_F(StudentScreens, AWildCardIsNumberedAmongThoseOfItsEffect) {
    player::StaffData student;
    // Level 4 is the second "regenerate", hence "II", while "addDmg" at level 2 is the first of
    // its own kind, hence "I". Level 3 has no entry, so Init must return false.
    student.skillTree = {{"regenerate", 1}, {"addDmg", 2}, {"regenerate", 4}};
    SkillTreeElement element;
    for (const auto& [level, numeral] : {std::pair{1, "I"}, {2, "I"}, {4, "II"}}) {
        ASSERT_TRUE(element.Init(student, level));
        EXPECT_EQ(element.property("skillLevel").toString(), numeral);
    }
    EXPECT_FALSE(element.Init(student, 3));
}

TEST_F(StudentScreens, OnlyAnOwnedSkinCanBeWornAndTheChoiceIsKept) {
    const std::string nightshift = "staff_image_large_Tobiah_Nightshift";
    Student("Tobiah").AddMatch("Somebody", fight::EndScreenType::Draw);
    OpenCollection();
    Tap({"student.Tobiah", "skins", nightshift, "staff_image_large_comingsoon", "StudentInfoScreen/back"});
    EXPECT_EQ(Student("Tobiah").selectedSkinID, "");

    Profile().AddStaffSkin("Tobiah", "Nightshift");
    Tap({"student.Tobiah"});
    EXPECT_TRUE(driver.IsShown("newSkin"));
    Tap({"skins", nightshift});
    // Restarting makes the last check read the choice from what was saved, not from what the
    // screen left in memory.
    driver.Restart();
    support::ReturnHome(driver);
    EXPECT_EQ(Student("Tobiah").selectedSkinID, "Nightshift");
}

TEST_F(StudentScreens, ARestingFighterIsPaidForAndThenPickedAndARestThatIsOverCostsNothing) {
    Profile().SetStaffOutOfAction("Tobiah", true);
    Profile().SetStaffOutOfAction("Marisol", true);
    // Tobiah still has 39 of these 59 minutes left after the jump of 20 minutes below, so he has
    // to be paid for, while Marisol's rest runs out with her popup open.
    Student("Tobiah").outOfActionUntil = tools::Now().AddMinutes(59);
    std::vector<std::string> picked;
    auto model = std::make_shared<AssignStudentSceneModel>();
    model->showDojo = player::StaffDojo::VantorZel;
    model->OnAssign = [&](const Students& students) { picked.push_back(students.at(0)->id); };
    auto* picker = qobject_cast<AssignStudentSceneController*>(
        driver.Show("AssignStudentSceneControllerView { width: 1920; height: 600 }"));
    picker->SetBaseModel(model);
    picker->StartCoroutine(picker->InitializeScene());

    const int gems = Account().HardCurrency();
    Tap({"student.Marisol"});
    driver.JumpClock(20 * 60);
    Tap({"BottomPopUp/accept"});
    EXPECT_EQ(Account().HardCurrency(), gems);

    Tap({"student.Tobiah", "BottomPopUp/accept"});
    EXPECT_EQ(gems - Account().HardCurrency(), 10);
    // Paying ends the rest but picks nobody; that takes another tap on the student.
    EXPECT_TRUE(picked.empty());
    // The first tap picks Tobiah, and the one on Marisol after it must not call OnAssign again.
    Tap({"student.Tobiah", "student.Marisol"});
    EXPECT_THAT(picked, testing::ElementsAre("Tobiah"));
}

}  // namespace
}  // namespace building
