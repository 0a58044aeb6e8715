/*
 * Follows rooms through building, staffing, production, claiming, rushing, upgrading and adverts,
 * using the same controls as a player. Most tests save rooms in the state of interest, enter, and
 * let time pass by moving the driver's clock or by restarting. Balances and card counts are noted
 * before a step and compared after it, and the room's controller is checked along with its saved
 * record. Some tests change the shared configuration first, so that their numbers are fixed.
 */
#include "Dojo.h"
#include "app/embedded_server/EmbeddedLink.h"
#include "building/catalogue/RoomsConfiguration.h"
#include "building/layout/BuildingFactory.h"
#include "fight/cards/CompleteCardState.h"
#include "player/config/PlayerConfig.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Controls.h"
#include "tools/events/EventsManager.h"

namespace building {
namespace {

using enum RoomState;
using enum RoomType;
using Rooms = Dojo;

constexpr const char* kAcceptOffer = "BottomPopUp/accept";
// The claim's pop-up offers the mini game as its ok, so collecting without playing is its cancel.
constexpr const char* kCollect = "SimpleOptionPopUp/cancel";
constexpr const char* kPlayMiniGame = "SimpleOptionPopUp/ok";

// Counts the copies over all classes of each owned card. Tests compare two readings and ask only
// for more, without relying on which cards a pack held.
int CardCopies() {
    int copies = 0;
    for (const auto& [id, classes] : player::VZProfile::OwnedCards()) {
        for (const auto& [cardClass, card] : classes) copies += card->cardDuplicates;
    }
    return copies;
}

TEST_F(Rooms, AGeneratorIsBuiltStaffedLeftForAYearAndClaimedOnce) {
    Enter();
    const int coins = Account().SoftCurrency();
    Tap({"room.0/build"});
    const auto pictures = support::VisibleItems("BottomPopUp/picture");
    ASSERT_EQ(pictures.size(), 1U) << "the sheet shows the room that it sells";
    EXPECT_EQ(pictures[0]->property("key"), "CardGenerator.VantorZel.Thumbnail");
    Tap({kAcceptOffer, "room.1/build", kAcceptOffer});
    EXPECT_EQ(Room(0).Type(), CardGenerator);
    // Two rooms of the same type have different prices: 100 for the first and 250 for the second.
    EXPECT_EQ(coins - Account().SoftCurrency(), 100 + 250);

    const int energy = Account().Energy();
    Tap({"room.0/assign", "student.Tobiah", "student.Marisol", "confirm"});
    EXPECT_EQ(IDsOf(Saved(0).currentStaff), StudentIDs{"Tobiah"}) << "the first level has one place";
    EXPECT_EQ(energy - Account().Energy(), 2);

    // A year is far more than the room can hold, so it stops at the cap of 3 and is shown as full.
    ComeBackAfter(365 * 86'400);
    EXPECT_EQ(Room(0).State(), Full);
    EXPECT_EQ(driver.TextOf("room.0/claim"), "x3");

    const int copies = CardCopies();
    Tap({"room.0/claim", kCollect});
    support::FinishReveals(driver);
    EXPECT_GT(CardCopies(), copies);
    EXPECT_EQ(driver.Scenes().back(), "BuildingScene");
    // Claiming a generator sets its student free and leaves the room idle. A trainer differs in
    // this and keeps its students.
    EXPECT_EQ(Room(0).State(), Idle);
    EXPECT_FALSE(Student("Tobiah").isBusy);
}

TEST_F(Rooms, PacksThatCannotBeFetchedAreOwedOnceAndArriveWithTheNextStart) {
    Save(0, CardGenerator, Working, 1, {"Tobiah", "Marisol"}, 1);
    Enter();
    const int copies = CardCopies();
    // The answers to the pack request are lost while the rest of the game stays reachable. The
    // claim itself still goes through, and the packs are noted as owed.
    app::EmbeddedLink::Instance().LoseAnswers(100, "getCardGacha");
    Tap({"room.0/claim", kCollect});
    driver.UntilScene("NotificationPopUp");
    Tap({"NotificationPopUp/ok"});
    // Two students with one item each make two packs.
    EXPECT_EQ(Account().PendingCardGachas.size(), 2U);
    EXPECT_FALSE(driver.IsShown("room.0/claim"));
    EXPECT_TRUE(driver.CanTap("room.0/assign"));

    driver.Restart();
    driver.Tap("NotificationPopUp/ok", 60);
    support::FinishReveals(driver);
    EXPECT_TRUE(Account().PendingCardGachas.empty());
    EXPECT_GT(CardCopies(), copies);
}

TEST_F(Rooms, AStudentPulledIntoAnotherRoomIsPaidAndTheOthersKeepTheirItems) {
    Save(0, CardGenerator, Working, 1, {"Tobiah", "Marisol"}, 2);
    Save(1, CardGenerator, Idle);
    Enter();
    const int copies = CardCopies();
    // Choosing a student who works elsewhere first takes her out of that room and pays her items.
    // She is not placed by this tap, which is why she is tapped again below before confirming.
    Tap({"room.1/assign", "student.Marisol"});
    EXPECT_FALSE(Student("Marisol").isBusy);
    EXPECT_GT(CardCopies(), copies);
    EXPECT_EQ(IDsOf(Saved(0).currentStaff), StudentIDs{"Tobiah"});
    // Tobiah's own two items are left; Marisol's two went with her.
    EXPECT_EQ(Saved(0).totalCyclesRuned(), 2);
    Tap({"student.Marisol", "confirm"});
    EXPECT_EQ(Room(1).State(), Working);

    // Taking a student out and putting it back is no change, and free.
    const auto start = Saved(0).JobStartingTime;
    const int energy = Account().Energy();
    // The slot is emptied and filled with the same student before confirming. The job must keep
    // its starting time, or the progress of the current cycle would be lost.
    Tap({"room.0/select", "roomMenu/addStaff", "slot.0", "student.Tobiah", "confirm"});
    EXPECT_EQ(Saved(0).JobStartingTime, start);
    EXPECT_EQ(Account().Energy(), energy);
}

TEST_F(Rooms, TheMiniGameStartsWithTheKataAndAnEmptiedRoomIsIdle) {
    Save(0, CardGenerator, Working, 0, {"Tobiah"}, 1);
    Save(1, CardGenerator, Full);
    Enter();
    // Room 1 was saved as full but without students or items, so entering puts it back to idle.
    EXPECT_EQ(Room(1).State(), Idle);
    Tap({"room.0/claim", kPlayMiniGame});
    driver.UntilScene("QTEScene_CardGenerator");
    EXPECT_TRUE(Student("Tobiah").isBusy);
}

TEST_F(Rooms, ATrainerPaysExperienceKeepsItsStudentsAndRestartsForFree) {
    Save(0, StaffTrainer, Working, 0, {"Marisol"}, 2);
    Enter();
    // Two cycles were saved for the student, each worth the configured experience.
    const int earned = 2 * shell::GameConfig::StaffConfig().trainingXPPerCycle;
    EXPECT_EQ(driver.TextOf("room.0/claim"), fmt::format("+{} XP", earned));
    Tap({"room.0/claim", kCollect});
    EXPECT_EQ(Student("Marisol").XP, earned);
    EXPECT_EQ(Room(0).State(), Idle);
    EXPECT_TRUE(Student("Marisol").isBusy);

    const int energy = Account().Energy();
    // The student is still in place, so confirming is enough to start again, and no energy is
    // taken.
    Tap({"room.0/assign", "confirm"});
    EXPECT_EQ(Room(0).State(), Working);
    EXPECT_EQ(Account().Energy(), energy);
}

TEST_F(Rooms, ACycleTakesTheMeanOfItsStudentsPaces) {
    auto& students = shell::GameConfig::StaffConfig();
    // Fixes the numbers of the cycle. Tobiah takes 600 seconds, and Marisol's boost of 0.2 cuts
    // her 900 to 720. Their mean is 660, and the level's bonus of 10 % makes it 594.
    for (auto& student : students.StaffList) student.trainingCardTime = student.id == "Tobiah" ? 600 : 900;
    students.StaffUpgradeData[0].cardGenBoost = 0;
    students.StaffUpgradeData[1].cardGenBoost = 0.2F;
    Student("Marisol").level = 1;
    Save(0, CardGenerator, Working, 1, {"Tobiah", "Marisol"});
    Enter();

    std::vector<int> amounts;
    // The listener writes to the list by reference and is declared after it, so it is gone before
    // the list is.
    auto listener = tools::GameTriggerBase::CreateExecuteAlways(
        tools::GameEvents::OnRoomCycleFinished, "test",
        [&](const tools::GeneralEventParams& params) { amounts.push_back(params.Get<int>("Amount", 1)); });
    listener.SubscribeTrigger();
    const auto start = Saved(0).JobStartingTime;
    // Two and a half cycles pass and two are credited. The start moves on by exactly those two,
    // and the half that is left goes on counting. The short wait lets the room take notice of the
    // new time.
    driver.JumpClock(2.5 * 594);
    driver.Wait(1.1);
    EXPECT_NEAR((Saved(0).JobStartingTime - start).TotalSeconds(), 2 * 594, 0.01);
    driver.JumpClock(100 * 594);
    driver.Wait(1.1);
    EXPECT_EQ(amounts, (std::vector{2, 4})) << "the second is held to the level's cap";
}

TEST_F(Rooms, BeforeTheRushLessonOnlyARushEndsAJob) {
    // Makes the player one who has not yet seen the rush lesson, which is why an hour of work
    // produces nothing below. The rush then brings one cycle.
    Account().TriggersCounter().erase(shell::GameConfig::GodBoxConfig().LastRushFTUEGodboxID);
    Save(0, CardGenerator, Working, 0, {"Tobiah"});
    Enter();
    driver.JumpClock(3600);
    driver.Wait(1.1);
    EXPECT_EQ(Saved(0).totalCyclesRuned(), 0);
    Tap({"room.0/rush", kAcceptOffer});
    EXPECT_EQ(Saved(0).totalCyclesRuned(), 1);
}

TEST_F(Rooms, RushesArePricedByTheMinuteAndNeverPay) {
    using enum player::ECurrencyType;
    shell::GameConfig::PlayerConfig().RushCostPerMinuteHC = 2;
    // At 2 gems a minute 90 seconds cost 3, and 91 cost just over that and are rounded up to 4.
    // Time that is already over costs nothing.
    for (const auto [seconds, cost] : {std::pair{90, 3}, {91, 4}, {0, 0}, {-600, 0}}) {
        EXPECT_EQ(BuildingFactory::RushCost(protocol::TimeSpan::FromSeconds(seconds), eHard), cost) << seconds;
    }
    // A currency that cannot pay for a rush is answered with -1, which must not be taken for a
    // price.
    EXPECT_EQ(BuildingFactory::RushCost(protocol::TimeSpan::FromSeconds(60), eCount), -1);

    Save(0, CardGenerator, Upgrading, 1);
    Enter();
    const int gems = Account().HardCurrency();
    Tap({"room.0/rush"});
    EXPECT_FALSE(driver.IsShown("BottomPopUp/picture"));
    // The clock moves while the offer is open, so the price charged is the one at the acceptance:
    // 5 minutes at 2 gems are 10.
    driver.JumpClock(900);
    Tap({kAcceptOffer});
    EXPECT_EQ(Room(0).State(), Upgraded);
    EXPECT_EQ(gems - Account().HardCurrency(), 10) << "the five minutes left at the acceptance";
    // A second call on the finished room must not charge again.
    Room(0).RushCallback();
    EXPECT_EQ(gems - Account().HardCurrency(), 10);
}

TEST_F(Rooms, AnUpgradePaysItsStudentsOffAndOnlyTheFirstBringsASkin) {
    Save(0, CardGenerator, Working, 0, {"Tobiah"}, 1);
    Save(1, CardGenerator, Upgraded);
    Save(2, CardGenerator, Working, 0, {"Marisol"});
    Enter();
    const int copies = CardCopies();
    // The balance expected at the end: one upgrade is paid for with 200 coins, and neither
    // claiming an upgrade nor applying a skin costs any.
    const int coins = Account().SoftCurrency() - 200;
    Tap({"room.0/select", "roomMenu/upgrade"});
    EXPECT_EQ(driver.TextOf("RoomLevelUpInfo/staffNote"),
              "Tobiah stops work: what the shift has made is collected first.");
    Tap({"RoomLevelUpInfo/accept"});
    EXPECT_EQ(Room(0).State(), Upgrading);
    EXPECT_TRUE(driver.HasScene("RewardsGachaScreen")) << "the player sees what the shift paid";
    support::FinishReveals(driver);
    EXPECT_GT(CardCopies(), copies);
    EXPECT_FALSE(Student("Tobiah").isBusy);
    driver.JumpClock(121);
    Tap({"room.0/select", "room.0/claimUpgrade"});

    // Going back leaves the upgrade unclaimed, and the menu's actions lead to its claim, not past it.
    driver.Back();
    // The menu's staff entry opens the claim with its skins instead. The second tap on the same
    // skin takes the choice back, so there is nothing to apply until it is tapped once more.
    Tap({"room.0/select", "roomMenu/addStaff", "skin.Furnace.Cobalt", "skin.Furnace.Cobalt"});
    EXPECT_FALSE(driver.CanTap("apply"));
    Tap({"skin.Furnace.Cobalt", "apply", "room.0/select"});
    EXPECT_EQ(Saved(0).UpgradeLevel, 1);
    EXPECT_EQ(Saved(0).AssignedSkin, "Furnace.Cobalt");

    // This room was saved with its upgrade finished, so the menu entry claims it at once, with no
    // skin to pick.
    Tap({"room.1/select", "roomMenu/upgrade"});
    EXPECT_EQ(Saved(1).UpgradeLevel, 1);
    EXPECT_EQ(Account().SoftCurrency(), coins);

    // The skin picked for room 0 can also be used here, while the one that was not picked stays
    // closed.
    Tap({"roomMenu/skin"});
    EXPECT_FALSE(driver.CanTap("skin.Furnace.Ember"));
    Tap({"skin.Furnace.Cobalt", "apply", "roomMenu/info"});
    EXPECT_EQ(Saved(1).AssignedSkin, "Furnace.Cobalt");
    EXPECT_TRUE(driver.Shows("10 %"));

    // A shift that has made nothing yet is lost to the upgrade, and the player is told before paying.
    driver.Back();
    Tap({"room.2/select", "roomMenu/upgrade"});
    EXPECT_EQ(driver.TextOf("RoomLevelUpInfo/staffNote"),
              "Marisol stops work, and the shift under way has made nothing yet.");
}

TEST_F(Rooms, ALevelThatTheCatalogueNoLongerHasWorksAsItsTop) {
    // Level 99 is beyond the catalogue, so the last level listed there is the one whose cap has to
    // apply.
    const int topCap = BuildingFactory::GetRoomConfiguration(CardGenerator)->RoomStats.back().MaxGenerationCap;
    Save(0, CardGenerator, Working, 99, {"Tobiah"});
    Save(1, CardGenerator, Full, 99, {"Marisol"}, 1);
    Enter();
    // One item was a full load when this was saved, but it is below the top level's cap, so the
    // room goes back to work.
    EXPECT_EQ(Room(1).State(), Working);
    ComeBackAfter(365 * 86'400);
    EXPECT_EQ(Room(0).State(), Full);
    EXPECT_EQ(Saved(0).totalCyclesRuned(), topCap);

    Tap({"room.0/select", "roomMenu/upgrade"});
    // There is no level above the top one, so nothing opens. The saved 99 is left as it is and not
    // lowered to fit.
    EXPECT_FALSE(driver.HasScene("RoomLevelUpInfo"));
    Tap({"roomMenu/info"});
    EXPECT_TRUE(driver.HasScene("RoomInfo"));
    EXPECT_EQ(Saved(0).UpgradeLevel, 99);
}

TEST_F(Rooms, AConstructionCutShortByAQuitEndsByItself) {
    Save(0, Empty, Constructing);
    // Save wrote the empty type into both fields, so the type under construction is set on the
    // record afterwards. This has to happen before Enter builds the room.
    Profile().LoadRoomState("VantorBuilding", "0")->ConstructionType = CardGenerator;
    Enter();
    EXPECT_TRUE(driver.CanTap("room.0/rush"));
    driver.JumpClock(31);
    driver.Wait(1.2);
    EXPECT_EQ(Room(0).Type(), CardGenerator);
    EXPECT_EQ(Room(0).State(), Idle);
}

TEST_F(Rooms, AdvertsPayUntilThePeriodsLimitAndAgainAfterIt) {
    const player::PlayerConfig config = shell::GameConfig::PlayerConfig();
    // The saved generator is there to be overruled: room 3 has to come up as the advert room in
    // spite of it.
    Save(3, CardGenerator, Idle);
    Enter();
    ASSERT_EQ(Room(3).Type(), AdsRoom);
    // An advert that is closed early pays nothing and does not count towards the limit.
    Tap({"room.3/watch", "closeAdvert"});
    EXPECT_EQ(Profile().RemainingRoomAds(), config.AdsPerPeriod);

    const int gems = Account().HardCurrency();
    for (int advert = 0; advert < config.AdsPerPeriod; ++advert) {
        driver.Tap("room.3/watch");
        support::FinishReveals(driver);
    }
    EXPECT_EQ(Account().HardCurrency() - gems, config.AdsPerPeriod * Room(3).property("payout").toInt());
    EXPECT_TRUE(driver.IsShown("room.3/locked"));

    // A restart within the period must not bring the adverts back.
    ComeBackAfter(600);
    EXPECT_TRUE(driver.IsShown("room.3/locked"));
    EXPECT_FALSE(driver.CanTap("room.3/watch"));
    // Once the period's hours have passed, the full number is available again without another
    // restart.
    driver.JumpClock(config.HoursToResetAdsPeriod * 3600);
    driver.Find("room.3/watch");
    EXPECT_EQ(driver.TextOf("room.3/remaining"), fmt::format("{} left", config.AdsPerPeriod));
}

}  // namespace
}  // namespace building
