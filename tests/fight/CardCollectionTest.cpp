/*
 * Checks what a player owns and may enter, on the running game that the fixture starts: levelling
 * a card, drawing the card faces, and the bounds on students and tournaments. The tests change the
 * live profile directly and then ask the same objects for their answer. The first one also
 * restarts the game and looks its card up again, to read what was saved.
 */
#include "FightScene.h"
#include "fight/cards/CompleteCardState.h"
#include "fight/face/CardsInfo.h"
#include "tools/time/TimeManager.h"

namespace fight::testing {
namespace {

using CardCollection = FightScene;

TEST_F(CardCollection, LevelsACardUpForCopiesAndCoins) {
    const auto jab = player::VZProfile::FindOwnedCard("Jab", CardClass::class2);
    const CardUpgradeData next = *jab->NextUpgrade();
    // One copy short, then two more below: the level-up uses up what it needs and leaves 1, the
    // count expected after the restart.
    jab->cardDuplicates = next.duplicatesToReachThisLevel - 1;
    EXPECT_FALSE(jab->LevelUp());

    jab->IncrementDuplicates(2);
    Account().ModifySoftCurrency(next.SCtoReachThisLevel - 1 - Account().SoftCurrency());
    // CanUpgrade goes by the copies alone: with one coin too few it is true while LevelUp still
    // refuses.
    EXPECT_TRUE(jab->CanUpgrade());
    EXPECT_FALSE(jab->LevelUp());

    Account().ModifySoftCurrency(1);
    EXPECT_TRUE(jab->LevelUp());
    EXPECT_EQ(Account().SoftCurrency(), 0);

    driver.Step();
    driver.Restart();
    support::PassFirstScreens(driver);
    const auto saved = player::VZProfile::FindOwnedCard("Jab", CardClass::class2);
    EXPECT_EQ(std::pair(saved->level, saved->cardDuplicates), std::pair(1, 1));
    EXPECT_EQ(saved->receivedDate, jab->receivedDate);

    CompleteCardState top("Jab", CardClass::class1, 2, 99, true);
    top.IncrementDuplicates(3);
    // The copies stop at 99, so 99 + 3 stays 99.
    EXPECT_EQ(top.cardDuplicates, 99);
    EXPECT_FALSE(top.CanUpgrade());
    // Asking clears the mark, so the second call answers false.
    EXPECT_TRUE(top.IsNewReward());
    EXPECT_FALSE(top.IsNewReward());
}

// A missing text or picture is an error, and the driver throws on it.
TEST_F(CardCollection, CanShowEveryCardAtEveryLevel) {
    auto* overlay = qobject_cast<CardsInfo*>(driver.Show("CardsInfoView {}"));
    for (const auto& [id, card] : shell::GameConfig::CardsConfig().Cards) {
        EXPECT_EQ(card.cardID, id);
        EXPECT_EQ(card.IsWildCard(), card.cardType == CardType::Wild) << id;
        for (int level = 0; level < card.CardMaxLevel(); ++level) {
            overlay->ShowCardInfo({id, CardData::GetRandomCardClass(id), level});
            driver.Step();
        }
    }
}

TEST_F(CardCollection, AdmitsStudentsAndTournamentsByTheirBounds) {
    const auto admitted = [](FightModeConfig::StaffFilter filter) {
        std::string ids;
        for (const auto& student : filter.FilterStafff()) ids += student->id + " ";
        return ids;
    };
    Tobiah().level = 2;
    EXPECT_EQ(admitted({}), "Tobiah Marisol ");
    // The bounds include both ends and lie one above the stored level: level 2 fails 1 to 2 and
    // passes 3 to 3.
    EXPECT_EQ(admitted({player::StaffDojo::Both, 1, 2}), "Marisol Ilse ");
    EXPECT_EQ(admitted({player::StaffDojo::Both, 3, 3}), "Tobiah ");
    EXPECT_FALSE(FightModeConfig::StaffFilter{player::StaffDojo::SorelDo}.HasStaffWithDojoFilter());

    const protocol::DateTime now = tools::Now();
    // With all three times at this moment the event can be both played and claimed; two seconds
    // later it is over.
    const FightModeConfig::EventConfig event{
        .eventID = "Cup", .initialActiveTime = now, .endingActiveTime = now, .claimingActiveTime = now};
    EXPECT_TRUE(event.IsEventPlayable() && event.IsEventClaimable());
    player::VZProfile::Instance()->ClaimEvent("Cup");
    EXPECT_FALSE(event.IsEventClaimable());
    driver.Wait(2);
    EXPECT_FALSE(event.IsEventActive());
}

}  // namespace
}  // namespace fight::testing
