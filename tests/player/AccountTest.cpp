/*
 * Plays through account changes, gift codes, compensations and daily rewards in a loaded game,
 * with the backend made to refuse, drop, hold or rewrite chosen calls. Tests act through the
 * screens or the client, let time pass for the answers, then compare the balances, the screens and
 * what the backend holds. Most of the gift tests guard one rule: a reward is granted once, even
 * when an answer is lost or the game is restarted or killed.
 */
#include "player/LoadedGame.h"
#include "player/codes/VZCodeInputHandler.h"
#include "player/staff/StaffState.h"
#include "protocol/backend/StandInReceipts.h"
#include "tools/scenes/TransitionManager.h"

namespace player {
namespace {

using Identity = LoadedGame;

TEST_F(Identity, NameAvatarAndFrameReachTheBackendAndComeBackAtTheNextLogin) {
    EXPECT_EQ(Client().DisplayName(), "Student");
    EXPECT_EQ(Client().AvatarURL(), "staff_image_medium_Tobiah");
    Client().UpdateDisplayName("Émile Zola");
    Progress().ChangeAvatar("Ilse");
    game.Wait(1);
    Client().UpdateAvatarFrame("AvatarFrame.Tide");
    // The backend keeps picture and frame in one text, joined by "::". After the next login
    // AvatarURL gives the picture alone.
    EXPECT_EQ(Call(protocol::GetPlayerProfileRequest{Client().PlayerID()}).AvatarUrl,
              "staff_image_medium_Ilse::AvatarFrame.Tide");

    Restart();
    EXPECT_EQ(Client().DisplayName(), "émile zola");
    EXPECT_EQ(Client().AvatarURL(), "staff_image_medium_Ilse");
}

TEST_F(Identity, ASocialLinkTakesThePictureAndAFailureAtAnyStepFreesTheScreen) {
    const std::string token = protocol::SocialAccessToken({"ann1", "Ann Onymous"});
    int completed = 0;
    game.AllowError("refused by the test");
    // Each round refuses one call of the linking. The screen is blocked while it runs and must be
    // free again after the failure, without the completion being called.
    for (const char* step : {"LinkFacebookAccount", "GetAccountInfo", "GetFacebookAvatarURL", "UpdateAvatarUrl"}) {
        backend.Refuse(step);
        Client().FacebookLink(token, [&] { ++completed; });
        EXPECT_FALSE(game.CanTap("play"));
        game.Wait(1);
        EXPECT_TRUE(game.CanTap("play")) << step;
        backend.Restore();
    }
    EXPECT_EQ(completed, 0);

    Client().FacebookLink(token, [&] { ++completed; });
    game.Wait(1);
    EXPECT_EQ(Progress().FacebookAvatarURI(), protocol::SocialPictureAddress("ann1"));
    EXPECT_EQ(Client().DisplayName(), "Student");
    Client().FacebookUnlink([&] { ++completed; });
    game.Wait(1);
    EXPECT_EQ(Progress().FacebookAvatarURI(), "staff_image_medium_Tobiah");
    EXPECT_EQ(completed, 2);
    // The access token must not appear in the log, after the failures or the successes.
    EXPECT_EQ(game.Log().CountLogged(token), 0);
}

class Gifts : public LoadedGame {
protected:
    Gifts() { SkipTutorial(); }

    void EnterCode(const std::string& code) {
        if (!game.HasScene("CodeInputPopUp")) tools::OpenPopup(tools::SceneIdentifier::CodeInputPopUp);
        game.Tap("code");
        // The twenty backspaces clear what an earlier attempt left in the field, so codes do not
        // run together. An earlier text of more than twenty characters would not be cleared.
        game.Type(std::string(20, '\b') + code);
        game.Tap("send");
    }
};

TEST_F(Gifts, ACodePaysOnceAndClosesThePopUpAfterItsRewards) {
    // Holding the claim keeps it unanswered while Back is pressed, which must not close the pop-up
    // before the rewards have come.
    backend.Hold("ClaimPromotionalCode");
    EnterCode("harbour");
    game.Back();
    EXPECT_TRUE(game.HasScene("CodeInputPopUp"));
    backend.Restore();
    support::FinishReveals(game);
    game.UntilGone("CodeInputPopUp", 1);
    EXPECT_EQ(Account().SoftCurrency(), 800);

    EnterCode("harbour");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("That code is not valid"));
    game.Tap("close");
    game.UntilGone("CodeInputPopUp", 1);
    EXPECT_EQ(Account().SoftCurrency(), 800);
}

TEST_F(Gifts, AGiftWhoseAnswerWasLostIsGrantedOnceByTheNextClaim) {
    game.AllowError("ServiceUnavailable");
    // The claim reaches the backend but its answer does not come back, so the gift is owed
    // although the game never showed it.
    backend.LoseAnswer("ClaimPromotionalCode");
    EnterCode("harbour");
    backend.Restore();
    Restart();

    int granted = 0;
    // Both claims are sent without waiting between them, and only one may be granted.
    for (int claim = 0; claim < 2; ++claim)
        VZCodeInputHandler::SendCode(
            "harbour", [&](const auto&) { ++granted; }, [] {});
    game.Wait(1);
    EXPECT_EQ(granted, 1);
}

TEST_F(Gifts, ACodeWhosePacksCannotBeOpenedKeepsThemPendingAndLetsThePlayerGo) {
    game.AllowError("ServiceUnavailable");
    backend.Drop("getCardGacha");
    EnterCode("FIRSTSPARK");
    game.UntilGone("CodeInputPopUp", 5);
    EXPECT_EQ(Account().PendingCardGachas.size(), 2u);
}

TEST_F(Gifts, CompensationsAreShownInTurnWithoutTheStudentsAlreadyOwned) {
    backend.Rewrite("CheckForCompensation", [](protocol::Json& answer) {
        // The first compensation holds only an owned student, so it is passed over and the first
        // one shown is the second, with its x5. The third has six rewards, of which four are
        // visible at once.
        answer["FunctionResult"] = R"([
            {"rewards": [{"Type": 70, "ID": "Ilse", "Qty": 1}]},
            {"rewards": [{"Type": 70, "ID": "Ilse", "Qty": 1}, {"Type": 10, "Qty": 5}]},
            {"rewards": [{"Type": 80, "ID": "Ilse_Festival", "Qty": 1}, {"Type": 0, "Qty": 1}, {"Type": 0, "Qty": 2},
                         {"Type": 0, "Qty": 3}, {"Type": 0, "Qty": 4}, {"Type": 0, "Qty": 5}]}])";
    });
    game.Tap("play");
    game.UntilScene("PreOrderCompensationScreen");
    game.Back();
    EXPECT_EQ(game.TextOf("reward"), "x5");
    game.Tap("claim");
    support::FinishReveals(game);
    EXPECT_EQ(support::VisibleItems("reward").size(), 4u);
    game.Tap("claim");
    support::FinishReveals(game);
    game.UntilGone("PreOrderCompensationScreen", 1);

    EXPECT_EQ(Account().HardCurrency(), 65);
    // The amounts 1 to 5 of the third compensation, 15 together, are part of this total.
    EXPECT_EQ(Account().SoftCurrency(), 515);
    EXPECT_EQ(VZProfile::FindOwnedStaff("Ilse")->XP, 0);
    EXPECT_EQ(VZProfile::FindOwnedStaff("Ilse")->ownedSkins.size(), 2u);
}

TEST_F(Gifts, FailedChecksDoNotHoldUpTheHomeScreen) {
    game.AllowError("refused by the test");
    // One check is refused and the other dropped, so both kinds of failure are met on the way
    // home.
    backend.Refuse("CheckForCompensation");
    backend.Drop("CheckForDailyRankingReward");
    support::ReturnHome(game);
    EXPECT_FALSE(support::TouchableControls().empty());
}

TEST_F(Gifts, YesterdaysStarsPayOnceAtTheNextHomeEntry) {
    Progress().UpdateStarsStatistic(2);
    game.Wait(1);
    Progress().UpdateStarsStatistic(3);
    game.Wait(1);
    // The two updates are added up, 2 + 3 = 5, and do not replace each other.
    EXPECT_EQ(Call(protocol::GetPlayerStatisticsRequest{{"DailyRanking"}}).Statistics.at(0).Value, 5);

    Restart(86400);
    game.Tap("play");
    game.UntilScene("RewardsScreen");
    EXPECT_TRUE(game.Shows("Your daily ranking reward"));
    const int gems = Account().HardCurrency();
    EXPECT_GT(gems, 60);
    EXPECT_TRUE(Account().PendingCardGachas.empty());

    // The game is killed with the reward screen still open. The gems were already paid by then, so
    // the next entry must neither show the screen nor pay again.
    Kill();
    support::ReturnHome(game);
    EXPECT_FALSE(game.HasScene("RewardsScreen"));
    EXPECT_EQ(Account().HardCurrency(), gems);
}

}  // namespace
}  // namespace player
