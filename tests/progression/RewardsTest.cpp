/*
 * Drives reward bundles through the running game, from the grant to the last screen closing, and
 * checks both what is shown and what the account holds afterwards. Most tests hand a bundle to the
 * fixture, tap through the scenes that open and then look at a counter that goes up when the
 * caller's callback runs. That counter is how they prove that the caller is released once, even if
 * a pack fails to open or its screen disappears. The remaining tests check a grant without screens
 * and the choice of small icons.
 */
#include <gmock/gmock.h>

#include "app/embedded_server/EmbeddedLink.h"
#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "progression/packs/RewardRevealCardGachaSceneModel.h"
#include "progression/rewards/RewardsBundle.h"
#include "progression/rewards/RotativeRewardsConfig.h"
#include "shell/config/GameConfig.h"
#include "shell/icons/UIRewardIcons.h"
#include "support/Controls.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

namespace {

using enum RewardType;
using testing::ElementsAre;

class Rewards : public testing::Test {
protected:
    Rewards() { support::StartAsVeteran(game); }

    // The callback adds to the counter and does not reset it, so a second call within one test is
    // expected to bring it to 2.
    void Give(std::vector<Reward> rewards) {
        RewardsBundle{std::move(rewards)}.ProcessAndDisplayRewardBundle(true, [this] { ++closed; });
    }

    // Meant for tests that give a single bundle, since it wants a count of exactly 1. That catches
    // a callback that never came as well as one that ran twice, and the wait beforehand leaves
    // time for a late one.
    void ExpectAllClosed() {
        game.Wait(1);
        EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
        EXPECT_EQ(closed, 1);
    }

    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }

    // Adds up the duplicates of all owned cards in all their classes. Tests compare the sum before
    // and after a grant, so its absolute value does not matter.
    static int SpareCards() {
        int copies = 0;
        for (const auto& [id, classes] : player::VZProfile::OwnedCards()) {
            for (const auto& [cardClass, card] : classes) copies += card->cardDuplicates;
        }
        return copies;
    }

    support::Driver game;
    int closed = 0;
};

TEST_F(Rewards, AGrantRewritesCardsAndRotatingItemsIntoWhatWasGiven) {
    // The cycle is replaced by two known entries, so that the two rotating items granted below
    // yield first the energy and then the card.
    shell::GameConfig::RotativeRewardsConfig().rotativeRewards = {{"item", {{Energy, "", 7}, {Card, "Hook.1", 2}}}};
    const int energy = Account().Energy();
    // The number after the dot counts classes from zero: "AxeKick.2" becomes class3 and "Hook.1"
    // class2, while "block" without a number becomes wild. A rotating item's own amount is
    // ignored: 9 of "item" turn into the 7 energy of the cycle entry.
    RewardsBundle bundle{
        {{Card, "AxeKick.2", 3}, {Card, "block", 1}, {RotativeReward, "item", 9}, {RotativeReward, "item"}}};
    bundle.ProcessBundle();

    EXPECT_THAT(bundle.rewards,
                ElementsAre(Reward{Card, "AxeKick", 3, false, fight::CardClass::class3},
                            Reward{Card, "block", 1, false, fight::CardClass::wild}, Reward{Energy, "", 7},
                            Reward{Card, "Hook", 2, false, fight::CardClass::class2}));
    // The rewritten list alone would not prove that anything was paid out, so the account is
    // checked as well.
    EXPECT_EQ(player::VZProfile::FindOwnedCard("AxeKick", fight::CardClass::class3)->cardDuplicates, 3);
    EXPECT_EQ(Account().Energy(), energy + 7);
    EXPECT_THROW(RewardsBundle{{{Collectable}}}.ProcessBundle(), std::runtime_error);
}

TEST_F(Rewards, OnlyWhatComesInAmountsShowsOne) {
    Give({{StudentSkin, "Tobiah_Nightshift", 1},
          {AvatarFrame, "Rivets", 1},
          {SoftCurrency, "", 25},
          {Card, "Jab.0", 2}});
    game.UntilScene("RewardsScreen");
    EXPECT_TRUE(game.Shows("Nightshift") && game.Shows("x25") && game.Shows("x2"));
    EXPECT_FALSE(game.Shows("x1")) << "an outfit or a frame is one of a kind";
}

TEST_F(Rewards, PacksComeAfterTheOtherRewardsOfTheirBundleAndOpenOneAtATime) {
    const int coins = Account().SoftCurrency();
    const int cards = SpareCards();
    // The currency stands between the two packs on purpose: it must still be shown before both.
    // The second pack's ID gets the general name "Card pack", where the first has its own.
    Give({{CardGacha, "pack.gold", 1}, {SoftCurrency, "", 120}, {CardGacha, "unlisted", 1}});
    game.UntilScene("RewardsScreen");
    EXPECT_TRUE(game.Shows("x120"));
    game.Back();
    game.Tap("continue");

    game.UntilScene("RewardsGachaScreen");
    EXPECT_TRUE(game.Shows("Gold pack") && game.Shows("Card pack"));
    game.Tap("pack#1");
    game.Tap("pack");
    game.Tap("continue");
    // One pack is done and one is left, so the caller must still be waiting at this point.
    EXPECT_EQ(closed, 0);
    game.Tap("pack");
    game.Tap("continue");

    ExpectAllClosed();
    EXPECT_EQ(Account().SoftCurrency(), coins + 120);
    // Only growth is checked, because the test does not fix how many cards the packs hold.
    EXPECT_GT(SpareCards(), cards);
    EXPECT_TRUE(Account().PendingCardGachas.empty());
}

TEST_F(Rewards, AStudentWhoComesWithOthersHasTheStoryFirstAndThenOneScreenOfTheirOwn) {
    auto& stories = shell::GameConfig::NarrativesConfig().Narratives;
    // The story has to be listening before the grant, or the student's arrival would pass without
    // it.
    std::ranges::find(stories, "Story.Joins.Zuri", &Narrative::NarrativeID)->Trigger.SubscribeTrigger();

    Give({{Staff, "Zuri", 5}, {HardCurrency, "", 9}, {Gacha, "VantorGacha", 1}});
    game.UntilScene("NarrativeScene");
    // Taps on until the scene is gone, so the test does not depend on how many lines the story
    // has.
    while (game.HasScene("NarrativeScene")) {
        game.Wait(0.5);
        game.Tap("nextLine");
        game.Step(2);
    }
    game.UntilScene("RewardsScreen");
    EXPECT_TRUE(game.Shows("x9"));
    EXPECT_FALSE(game.Shows("Zuri"));

    int ownScreens = 0;
    // The comma expression first waits and then asks whether a rewards screen is still open. The
    // tap sits in the loop header, so screens skipped by "continue" are tapped away too, and only
    // those that present the new student are counted.
    for (game.Tap("continue"); game.Wait(4), game.HasScene("RewardsScreen"); game.Tap("continue")) {
        if (!game.Shows("New student") || !game.Shows("Zuri")) continue;
        ++ownScreens;
        const QQuickItem* move = support::VisibleItems("move").at(0);
        EXPECT_EQ(move->property("performer"), "Fighter_Zuri") << "she rehearses her own move";
        EXPECT_EQ(move->property("scenery"), "FightStage.VantorZel");
    }
    EXPECT_EQ(ownScreens, 1);
    EXPECT_TRUE(player::VZProfile::Instance()->IsStaffOwned("Zuri"));
    ExpectAllClosed();
}

TEST_F(Rewards, PacksStillOpenAfterAScreenWentAwayInMidOpening) {
    Give({{CardGacha, "pack.basic", 1}, {CardGacha, "pack.gold", 1}});
    game.UntilScene("RewardsGachaScreen");
    game.Wait(2);
    game.Tap("pack");
    // Closing comes straight after the tap, with no wait between, so the opening is still under
    // way when its screen goes.
    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::RewardsGachaScreen);
    game.UntilGone("RewardsGachaScreen");
    game.Wait(1);
    EXPECT_EQ(closed, 1);

    Give({{CardGacha, "pack.gold", 1}});
    game.UntilScene("RewardsGachaScreen");
    game.Wait(2);
    game.Tap("pack");
    game.UntilScene("RewardsScreen", 5);
    game.Tap("continue");
    game.Wait(1);
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
    // The count is 2 because the first bundle already released its caller, which is why the shared
    // closing check is not used here.
    EXPECT_EQ(closed, 2);
}

TEST_F(Rewards, ARandomPackIsShownOnceItsAnswerHasCome) {
    // The number of screens is left open: the test taps on until the callback has run.
    Give({{Gacha, "SorelGacha", 1}});
    while (closed == 0) game.Tap("continue", 10);
    EXPECT_TRUE(Account().PendingGachas.empty());
}

TEST_F(Rewards, PacksThatTheBackendFailsToOpenStayPendingAndReleaseTheCaller) {
    game.AllowError("PlayFab API error");
    // The link is cut before the grant, so that the opening of both packs fails.
    app::EmbeddedLink::Instance().SetReachable(false);
    Give({{CardGacha, "pack.basic", 1}, {Gacha, "VantorGacha", 1}});
    game.Until([this] { return closed > 0; });
    // The extra second gives a second callback or a late screen the chance to appear before the
    // checks.
    game.Wait(1);

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.HasScene("RewardsScreen") || game.HasScene("RewardsGachaScreen"));
    EXPECT_EQ(Account().PendingCardGachas.size(), 1u);
    EXPECT_EQ(Account().PendingGachas.size(), 1u);
}

TEST_F(Rewards, AScreenWithNothingToShowClosesByItself) {
    game.AllowError("has no cycle");
    Give({{RotativeReward, "unknown", 1}});
    // This second screen is opened directly with an empty model and has no callback of its own, so
    // the count of 1 checked below comes from the bundle alone.
    tools::OpenPopup(tools::SceneIdentifier::RewardsGachaScreen, RewardRevealCardGachaSceneModel(),
                     {.queueOnWorking = true});
    ExpectAllClosed();
}

TEST_F(Rewards, ASmallSlotShowsAStudentOrAnAvatarByItsOwnFaceAndAPackAsItself) {
    const shell::UIRewardIcons icons;
    // An avatar may lead to a picture under a longer name, as "Tobiah" does to
    // "Tobiah_Nightshift". An unknown avatar or pack falls back to the general icon of its type.
    const std::pair<Reward, std::string> shown[] = {
        {{Staff, "Rook", 1}, "staff_image_medium_Rook"},
        {{Avatar, "Tobiah", 1}, "staff_image_medium_Tobiah_Nightshift"},
        {{Avatar, "Kestrel", 1}, "staff_image_medium_Kestrel"},
        {{Avatar, "Nobody", 1}, icons[Avatar].iconRef},
        {{SoftCurrency, "", 200}, icons[SoftCurrency].iconRef},
        {{CardGacha, "pack.vantor", 1}, "Pack.Vantor"},
        {{CardGacha, "pack.basic", 2}, "Pack.Basic"},
        {{CardGacha, "pack.nowhere", 1}, icons[CardGacha].iconRef},
    };
    for (const auto& [reward, picture] : shown) EXPECT_EQ(shell::RewardPicture(reward, icons), picture) << reward.ID;
}

}  // namespace

}  // namespace progression
