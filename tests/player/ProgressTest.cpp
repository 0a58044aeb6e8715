/*
 * These tests run the loaded game and check what the account's progress does with students, cards,
 * cosmetics, room skins, adverts and daily limits. Each one changes the state through the
 * Progress(), Account() or VZProfile accessors, then reads it back, sometimes after a restart or a
 * jump of the clock. Students and Collection are other names for the same fixture, so they group
 * the tests without changing the setup. Each test starts with a new account still in the tutorial,
 * and those that need later play call SkipTutorial first, which also restarts the game.
 */
#include "fight/cards/CardConfig.h"
#include "fight/cards/CompleteCardState.h"
#include "player/LoadedGame.h"
#include "player/config/SkinsConfiguration.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/FightStaffState.h"
#include "player/widgets/StaffItem.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

using fight::CardClass;
using progression::RewardType;
using shell::GameConfig;
using testing::ElementsAre;

using Students = LoadedGame;
using Collection = LoadedGame;

// Walks the whole student catalogue, so a new record is covered without a change here. The trace
// names the student in whose record a check failed.
TEST_F(Students, EveryRecordOfTheCatalogueIsPlayable) {
    const auto& limits = GameConfig::CardsConfig().DeckConfiguration;
    for (const StaffData& student : GameConfig::StaffConfig().StaffList) {
        SCOPED_TRACE(student.id);
        // The student has to be owned before its match deck and cards can be asked for through the
        // profile.
        Progress().UpdateStaffOwned(student.id);
        EXPECT_EQ(std::ssize(student.specificStaffUpgradeData), GameConfig::StaffConfig().StaffMaxLevel());
        EXPECT_EQ(student.specialtyCombo.size(), 3u);
        EXPECT_EQ(std::ssize(Progress().GetDeckForMatch(student.id)), limits.AmountOfCards);
        for (const StudentSkillData& skill : student.skillTree) EXPECT_TRUE(skill.Card()->IsWildCard());

        std::map<CardClass, int> perClass;
        for (const DeckCardState& line : student.initialDeck) {
            EXPECT_TRUE(VZProfile::FindOwnedCard(line.cardID, line.cardClass)) << line.cardID;
            EXPECT_LE(line.amount, limits.MaxPerMoveCard);
            // The running total grows inside the check itself, which evaluates its argument once.
            // A class spread over two lines of 2 cards is therefore judged as 2 and then 4, not as
            // 2 twice.
            EXPECT_LE(perClass[line.cardClass] += line.amount,
                      line.cardClass == CardClass::wild ? limits.MaxWildCards : limits.MaxPerColorCard);
        }
        // Wild cards must fill their places exactly, while the other classes just have to stay
        // under their limit.
        EXPECT_EQ(perClass[CardClass::wild], limits.MaxWildCards) << "the editor expects moves in all other places";
    }
}

// A level needs both the experience and the money, and the two students show one refusal each.
// Tobiah is refused at 39 of 40 XP, and later, with all 40, for lack of coins.
TEST_F(Students, ALevelIsEarnedPaidForAndBringsItsWildCard) {
    StaffState& tobiah = *VZProfile::FindOwnedStaff("Tobiah");
    EXPECT_EQ(tobiah.NextUpgrade()->xp, 40) << "two won fights, in the tutorial";
    EXPECT_EQ(VZProfile::FindOwnedStaff("Ilse")->NextUpgrade()->xp, 60);
    tobiah.IncrementXP(39);
    EXPECT_FALSE(tobiah.LevelUp());
    tobiah.IncrementXP(1);

    StaffState& ilse = *VZProfile::FindOwnedStaff("Ilse");
    // The reference was taken before the duplicates arrive, so they must add to the existing state
    // and not replace it. Two duplicates turn into 300 XP.
    Progress().UpdateStaffOwned("Ilse", 2);  // Duplicates.
    EXPECT_EQ(ilse.XP, 300);
    const QColor firstBelt = ilse.GetBeltColorUI();
    EXPECT_TRUE(ilse.LevelUp());
    EXPECT_TRUE(VZProfile::FindOwnedCard("health", CardClass::wild)->IsNew());
    EXPECT_NE(ilse.GetBeltColorUI(), firstBelt);
    EXPECT_EQ(ilse.GetDamageBonifier(fight::CardType::Grapple), 1);
    EXPECT_TRUE(ilse.LevelUp());
    EXPECT_EQ(ilse.lastIncreasedDamageBonifier, fight::CardType::Grapple) << "kept through a level without a bonus";
    // A new account has 500 coins, so Ilse's two levels cost 350 together.
    EXPECT_EQ(Account().SoftCurrency(), 150);

    // Leaves 99 coins. Tobiah has had his full 40 XP since the second increment, so money alone
    // can refuse him here, and the refusal must leave his level at 0.
    Account().ModifySoftCurrency(-51);
    EXPECT_FALSE(tobiah.LevelUp());
    EXPECT_EQ(tobiah.level, 0);
    Restart();
    // The level field counts from 0 and GetStaffLevel from 1, so two level-ups are read back as 3
    // after the restart.
    EXPECT_EQ(Progress().GetStaffLevel("Ilse"), 3);
}

// A level beyond the table is held to its last entry: 99 becomes a natural level of 9, with no
// next upgrade and no experience gathered towards one.
TEST_F(Students, LevelsStayWithinTheTable) {
    StaffState master("Rook", 99, false);
    master.IncrementXP(10);
    EXPECT_EQ(master.NaturalLevel(), 9);
    EXPECT_EQ(master.XP, 0);
    EXPECT_FALSE(master.NextUpgrade());

    const StaffState boaster(FightStaffState("Rook", 5000, ""));  // What another player sends cannot be trusted.
    // The addresses are compared, so both students must use the very same entry of the table and
    // not just equal values.
    EXPECT_EQ(&boaster.SpecificCurrentUpgrade(), &master.SpecificCurrentUpgrade());
}

TEST_F(Students, KeepTheirLastThreeMatchesAndSwapTheirOldestWildCard) {
    StaffState rook("Rook", 0, false);
    // With room for three matches, the fourth pushes out "a", and the list then runs from "b", the
    // oldest, to "d".
    for (const char* opponent : {"a", "b", "c", "d"}) rook.AddMatch(opponent, fight::EndScreenType::Draw);
    EXPECT_EQ(rook.LastMatches().size(), 3u);
    EXPECT_EQ(rook.LastMatches().front().OpponentID, "b");
    // The first choice returns -1 because nothing has to make room. The second returns 0 for the
    // swap, and the selection is left as 1 and 2 in the order they were chosen.
    EXPECT_EQ(rook.SelectWildCard(1), -1);
    EXPECT_EQ(rook.SelectWildCard(2), 0);
    EXPECT_THAT(rook._selectedWildCards, ElementsAre(1, 2));
}

TEST_F(Students, ASkinWaitsForItsStudentAndAMatchDeckUsesTheOwnedLevels) {
    // The skin is given before its student is owned and must be there once the student arrives.
    // Giving it again afterwards must not list it twice.
    Progress().AddStaffSkin("Rook", "Nightshift");
    Progress().UpdateStaffOwned("Rook");
    Progress().AddStaffSkin("Rook", "Nightshift");
    StaffState& rook = *VZProfile::FindOwnedStaff("Rook");
    EXPECT_THAT(rook.ownedSkins, ElementsAre("", "Nightshift"));

    VZProfile::FindOwnedCard("Jab", CardClass::class2)->level = 2;
    rook.SetStaffDeck({{"Jab", CardClass::class2, 2}, {"Suplex", CardClass::class1, 1}});
    // The 2 here is the card's level, while the 2 in the deck line above is an amount. That line
    // therefore becomes two Jab cards of level 2, and Suplex stays at level 0.
    const CardState jab("Jab", CardClass::class2, 2);
    EXPECT_THAT(rook.StaffDeckForMatch(), ElementsAre(jab, jab, CardState("Suplex", CardClass::class1, 0)));
}

// One cell is set up for several students in turn, so what it showed for the last one must be gone
// when the next arrives.
TEST_F(Students, ACellShowsEachStateAndEndsARest) {
    Progress().SetStaffOutOfAction("Ilse", true);
    EXPECT_TRUE(Progress().IsStaffAssignable("Ilse")) << "nobody rests in the tutorial";
    SkipTutorial();
    auto& cell = dynamic_cast<StaffItem&>(*game.Show("StaffItemView { objectName: 'cell'; z: 99 }"));
    int assigned = 0;
    const auto show = [&](const char* id) {
        // The callback counts the taps that the cell accepts as an assignment. The step after it
        // gives the new content a frame to appear.
        cell.Setup(*GameConfig::StaffConfig().Staff(id), [&](StaffItem*) { ++assigned; });
        game.Step();
    };

    show("Rook");
    game.Tap("student.Rook");
    EXPECT_EQ(assigned, 0) << "not owned";
    Progress().UpdateStaffOwned("Rook");
    // No Setup comes between the grant and this check, so the mark has to appear on a cell that is
    // already showing the student. Setting the cell up again then clears it.
    EXPECT_TRUE(game.IsShown("cell/new"));
    show("Rook");
    EXPECT_FALSE(game.IsShown("cell/new"));
    game.Tap("student.Rook");
    EXPECT_EQ(assigned, 1);

    Progress().SetStaffBusy("Marisol", true);
    Progress().SetStaffOutOfAction("Ilse", true);
    VZProfile::FindOwnedStaff("Marisol")->IncrementXP(45);
    // The rest's countdown is made with the first rest shown, and then serves the next.
    show("Ilse");
    // The prefix matches from 2m 50s to 2m 59s, so the frames already spent since the rest began
    // do not break the check.
    EXPECT_THAT(game.TextOf("cell/resting"), testing::StartsWith("2m 5"));
    show("Marisol");
    EXPECT_THAT(game.TextOf("cell"), testing::AllOf(testing::HasSubstr("Working"), testing::HasSubstr("45/60")));
    EXPECT_FALSE(game.IsShown("cell/resting"));
    show("Ilse");
    EXPECT_THAT(game.TextOf("cell/resting"), testing::StartsWith("2m 5"));
    EXPECT_FALSE(game.IsShown("cell/working"));
    // Three minutes end the rest, and the short wait gives the open cell time to notice without
    // another Setup.
    game.JumpClock(180);
    game.Wait(1.1);
    EXPECT_FALSE(game.IsShown("cell/resting"));
    EXPECT_TRUE(Progress().IsStaffAssignable("Ilse"));

    // 60 XP is what Ilse's first level asks for, so the cell must now offer the level-up.
    VZProfile::FindOwnedStaff("Ilse")->IncrementXP(60);
    show("Ilse");
    game.Tap("cell/levelUp");
    game.UntilScene("StudentLevelUpInfo");
}

// Owning a move in one class brings it in the others with no copies, whereas a wild card has a
// single entry.
TEST_F(Collection, AMoveCardArrivesInAllClassesAndOnlyOneGetsTheCopies) {
    Progress().AddCardsToCollection(true, {{"Suplex", CardClass::class2, 3}, {"joker", CardClass::wild, 1}});
    EXPECT_EQ(VZProfile::FindOwnedCard("Suplex", CardClass::class1)->cardDuplicates, 0);
    EXPECT_EQ(VZProfile::FindOwnedCard("Suplex", CardClass::class2)->cardDuplicates, 3);
    EXPECT_EQ(VZProfile::OwnedCards().at("joker").size(), 1u);

    // Taking 5 of 3 copies stops at 0, and taking a card that is not owned must not create an
    // entry for it.
    Progress().RemoveCardsFromCollection({{"Suplex", CardClass::class2, 5}, {"AxeKick", CardClass::class1, 1}});
    EXPECT_EQ(VZProfile::FindOwnedCard("Suplex", CardClass::class2)->cardDuplicates, 0);
    EXPECT_FALSE(VZProfile::OwnedCards().contains("AxeKick"));
}

TEST_F(Collection, CosmeticsAreOwnedOnceAndTheFirstTrophyIsShown) {
    Progress().AddBannerBackground("Lake");
    Progress().RemoveFromNewItems(RewardType::Background, "Banner.Lake");
    // The second grant must neither list the background twice nor mark it as new again after the
    // mark was removed.
    Progress().AddBannerBackground("Lake");
    EXPECT_THAT(Progress().ownedBackgrounds, ElementsAre("Banner.Foundry", "Banner.Lake"));
    EXPECT_FALSE(Progress().IsNewItem(RewardType::Background, "Banner.Lake"));

    // Trophies do stack: the total counts all three, the Moon twice, and the first one received
    // stays selected.
    for (const char* trophy : {"Moon", "Anvil", "Moon"}) Progress().AddTrophy(trophy);
    EXPECT_EQ(Progress().PublicProfile().SelectedTrophy(), "Trophy.Moon");
    EXPECT_EQ(Progress().PublicProfile().trophiesAmount, 3);
    EXPECT_EQ(Progress().ownedTrophies.at("Trophy.Moon"), 2);
}

TEST_F(Collection, RoomSkinsBelongToTheCurrentDojo) {
    constexpr auto room = building::RoomType::CardGenerator;
    // A skin is named by its id and variant, as in "wood.a", except the default, which is plain
    // "default". Skins of another dojo are left out of the list.
    const SkinsConfiguration skins{{{"wood", {"a", "b"}, room, StaffDojo::VantorZel, 1},
                                    {"default", {"default"}, room, StaffDojo::VantorZel, 0},
                                    {"reed", {"a"}, room, StaffDojo::SorelDo, 1}}};
    EXPECT_THAT(skins.GetRoomSkinIDs(room), ElementsAre("wood.a", "wood.b", "default"));
    EXPECT_THAT(skins.GetRoomSkinIDs(room, 0), ElementsAre("default"));
    Progress().AddRoomSkin(room, "wood.a");
    // The stored key also carries the dojo and the room, so the same short name is not owned after
    // the dojo changes. The default counts as owned without ever being added.
    EXPECT_TRUE(Progress().IsRoomSkinOwned("VantorZel.CardGenerator.wood.a"));

    Progress().SetCurrentDojo(StaffDojo::SorelDo);
    EXPECT_THAT(skins.GetRoomSkinIDs(room), ElementsAre("reed.a"));
    EXPECT_FALSE(Progress().IsRoomSkinOwned(room, "wood.a"));
    EXPECT_TRUE(Progress().IsRoomSkinOwned(room, "default"));
}

TEST_F(LoadedGame, TheAdvertPeriodRunsFromItsFirstAdvertAlsoWhileTheGameIsClosed) {
    constexpr double kHour = 3600;
    Progress().IncreaseWatchRoomAdCounter();
    // The first advert is at hour 0 and the other four at hour 11. One hour later all five are
    // back, which a period counted from the last advert would not allow.
    game.JumpClock(11 * kHour);
    for (int advert = 0; advert < 4; ++advert) Progress().IncreaseWatchRoomAdCounter();
    EXPECT_FALSE(Progress().CanWatchRoomAd());
    game.JumpClock(kHour);
    game.Wait(1);
    EXPECT_EQ(Progress().RemainingRoomAds(), 5);

    Progress().IncreaseWatchRoomAdCounter();
    // The same sum across two restarts: 11 hours away is too early, and the twelfth hour completes
    // the period.
    Restart(11 * kHour);
    EXPECT_EQ(Progress().RemainingRoomAds(), 4);
    Restart(kHour);
    EXPECT_EQ(Progress().RemainingRoomAds(), 5);
}

TEST_F(LoadedGame, DailyLimitsEndAtMidnight) {
    Progress().OnReceiveDailyReward();  // At about 10:00.
    Progress().OnDailyStoreItemBought("gift");
    // From about 10:00 this reaches about 23:54, still the same day. The next 0.1 hour crosses
    // midnight, some 14 hours after the reward, so a full day from the reward is not required.
    game.JumpClock(13.9 * 3600);
    EXPECT_FALSE(Progress().HasPassedOneDaySinceLastReward());
    EXPECT_TRUE(Progress().IsDailyStoreItemBlocked("gift"));
    game.JumpClock(0.1 * 3600);
    EXPECT_TRUE(Progress().HasPassedOneDaySinceLastReward());
    EXPECT_FALSE(Progress().IsDailyStoreItemBlocked("gift"));
}

TEST_F(LoadedGame, TheStarterPacksCountdownStartsOnceAfterTheFirstChapter) {
    EXPECT_EQ(Account().StarterPackLimitDate(), protocol::DateTime::MaxValue());
    EXPECT_FALSE(Account().IsStarterPackAvailable());
    SkipTutorial();
    const protocol::DateTime limit = Account().StarterPackLimitDate();
    EXPECT_TRUE(Account().IsStarterPackAvailable());
    // Sixty days later the limit must be the same date as before. A countdown begun again at this
    // start would make the pack available once more.
    Restart(60 * 86400);
    EXPECT_EQ(Account().StarterPackLimitDate(), limit);
    EXPECT_FALSE(Account().IsStarterPackAvailable());
}

}  // namespace
}  // namespace player
