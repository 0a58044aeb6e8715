/*
 * Checks what players can choose and see in their own profile, from items, avatar and name to
 * social login and achievements. Most tests tap their way through the profile and then look at the
 * result from two sides: the game's own progress after a restart, and the profile that a newly
 * created stranger gets from the server. Others feed odd addresses, names or server refusals to
 * the game and check what it falls back to. Changes need time to reach the server, so tests settle
 * or wait before they ask it.
 */
#include <list>

#include "SocialFixture.h"
#include "engine/widgets/Picture.h"
#include "platform/social/GamesService.h"
#include "platform/social/SignInDialog.h"
#include "progression/missions/MissionsManager.h"
#include "protocol/backend/DataCalls.h"
#include "shell/config/GameConfig.h"
#include "shell/icons/UIRequirementIcons.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/name/PlayerNamePopUpModel.h"
#include "support/BackendTap.h"
#include "support/Controls.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace social {
namespace {

class Profile : public SocialFixture {
protected:
    // Asks the server as another player, so the result is what has been stored there and not what
    // the game holds in memory. A change still on its way does not show.
    static std::string AvatarThatOthersSee() {
        return Stranger("onlooker").Call(protocol::GetPlayerProfileRequest{Stranger::GameId()}).AvatarUrl;
    }

    // Ends the run and returns to the home screen, so screens have to be opened again afterwards.
    // What is still there has been saved.
    void Restart() {
        game.Restart();
        support::ReturnHome(game);
    }
};

TEST_F(Profile, ChoicesSurviveARestartAndReachOtherPlayers) {
    Progress().AddCardBack("Lotus");
    Progress().AddBannerBackground("Storm");
    Progress().AddBannerQuote("Quote.Water");
    Progress().AddAvatarFrame("Flame");
    Progress().AddAvatar("Wren");
    Open("profile", "PlayerProfile");
    // Only tabs that hold something unseen carry the mark: a quote was added above, but no trophy.
    EXPECT_TRUE(game.IsShown("tabQuotes/newMark") && !game.IsShown("tabTrophies/newMark"));
    const std::pair<const char*, const char*> choices[] = {{"tabCardBacks", "item.CardBack.Lotus"},
                                                           {"tabBanners", "item.Banner.Storm"},
                                                           {"tabQuotes", "item.Quote.Water"},
                                                           {"tabFrames", "item.AvatarFrame.Flame"}};
    for (const auto& [tab, item] : choices) {
        game.Tap(tab);
        // The word has to be read before the tap that selects the item, while the item still
        // counts as unseen.
        EXPECT_THAT(game.TextOf(item), HasSubstr("New")) << item;
        game.Tap(item);
    }
    EXPECT_FALSE(game.IsShown("tabQuotes/newMark"));
    game.Tap("tabProfile");
    Open("changeAvatar", "AvatarScreen");
    // The social picture is locked as long as no social account is linked.
    EXPECT_FALSE(game.CanTap("avatar.Facebook"));
    game.Tap("avatar.Wren");
    game.Tap("confirm");
    game.Tap("back");
    // The other player is asked next, so the choices get ample time to reach the server.
    game.Wait(35);

    EXPECT_EQ(AvatarThatOthersSee(), "staff_image_medium_Wren::AvatarFrame.Flame");
    EXPECT_THAT(Stranger("onlooker").Call(protocol::GetUserDataRequest{Stranger::GameId()}).Data["PublicProfile"],
                testing::AllOf(HasSubstr("CardBack.Lotus"), HasSubstr("Banner.Storm"), HasSubstr("Quote.Water")));

    // A kind of which nothing was selected has no earlier view to compare with.
    Restart();
    Open("profile", "PlayerProfile");
    game.Tap("tabStages");
    game.Tap("item.FightStage.SorelDo");
    game.Tap("back");
    // Unlike the first round there is no long wait here: the stage must be kept even if the game
    // ends right after the profile is left.
    Restart();
    EXPECT_EQ(Progress().PublicProfile().SelectedStageRoom(), "FightStage.SorelDo");
    EXPECT_EQ(Progress().PublicProfile().SelectedQuote(), "Quote.Water");
    EXPECT_EQ(Progress().CurrentAvatar(), "Wren");
}

TEST_F(Profile, EachNumberHasWordsThatAgreeWithItAndAPictureOfWhatItCounts) {
    auto& missions = *progression::MissionsManager::Instance();
    // Moves on from whatever chapter the game starts with. The assertion after the loop catches a
    // start or a step beyond 1, which would spoil the singular checked below.
    while (missions.GetCurrentChapterIndex(player::StaffDojo::VantorZel) < 1) {
        missions.SetNextChapter(player::StaffDojo::VantorZel);
    }
    ASSERT_EQ(missions.GetCurrentChapterIndex(player::StaffDojo::VantorZel), 1);
    Open("profile", "PlayerProfile");
    // 1 takes the singular, while 0 and, further down, 2 take the plural.
    EXPECT_EQ(game.TextOf("vantorChapters"), "1 | Vantor Zel chapter");
    EXPECT_EQ(game.TextOf("sorelChapters"), "0 | Sorel Do chapters");
    const auto students = support::VisibleItems("studentsUnlocked");
    ASSERT_EQ(students.size(), 1);
    const auto* picture = students[0]->findChild<engine::Picture*>();
    ASSERT_NE(picture, nullptr);
    // The picture is compared with the icon table that the game itself uses, so a new icon there
    // needs no change here.
    EXPECT_EQ(picture->property("key").toString().toStdString(),
              shell::UIRequirementIcons()[progression::StatisticType::StaffsObtained].iconRef);
    // The profile is closed before the number changes and opened again afterwards, so it has to
    // read the new value.
    game.Back();
    game.UntilGone("PlayerProfile");

    missions.SetNextChapter(player::StaffDojo::VantorZel);
    Open("profile", "PlayerProfile");
    EXPECT_EQ(game.TextOf("vantorChapters"), "2 | Vantor Zel chapters");
}

class ProfileOnAFourByThreeScreen : public SocialFixture {
protected:
    // 1440 by 1080 is a ratio of 4 to 3, which leaves less width for a row than a wide screen of
    // the same height.
    ProfileOnAFourByThreeScreen() : SocialFixture({1440, 1080}) {}
};

TEST_F(ProfileOnAFourByThreeScreen, TheThreeStagesStandInOneRow) {
    // Brings the number of stages on the tab to the three that the test counts.
    Progress().AddFightRoom("Tournament");
    Open("profile", "PlayerProfile");
    game.Tap("tabStages");
    game.Wait(1);
    std::vector<std::string> stages;
    // Holds the different top edges. Three stages side by side leave a single value, while one
    // that wrapped to the next line would add a second.
    std::set<double> rows;
    for (const support::Control& control : support::TouchableControls()) {
        if (!control.name.starts_with("item.FightStage.")) continue;
        stages.push_back(control.name);
        rows.insert(control.bounds.top());
    }
    EXPECT_EQ(stages.size(), 3) << fmt::format("{}", fmt::join(stages, " "));
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(Profile, TheAvatarsSeenStayUnmarkedAfterAKill) {
    Progress().AddAvatar("Wren");
    Open("profile", "PlayerProfile");
    Open("changeAvatar", "AvatarScreen");
    // Leaves without confirming. Having seen the avatars must be saved even so, while the choice
    // must not change: after the restart Wren is no longer new and Default is still worn.
    game.Back();
    game.UntilGone("AvatarScreen");
    Restart();
    EXPECT_FALSE(Progress().IsNewItem(progression::RewardType::Avatar, "Wren"));
    EXPECT_EQ(Progress().CurrentAvatar(), "Default");
}

TEST_F(Profile, OnlyAFreshSocialLoginSwitchesTheAvatarToItsPicture) {
    Open("profile", "PlayerProfile");
    Open("changeAvatar", "AvatarScreen");
    // The order matters. Cancelling and failing must leave the social avatar locked, which the
    // next round checks at its start, so the answer that unlocks it comes last.
    for (const std::string answer : {"signInCancel", "signInFail", "signInAccept"}) {
        // Where the platform's dialog has no way to fail, that round is left out.
        if (answer == "signInFail" && !platform::SignInDialog::CanFail()) continue;
        EXPECT_FALSE(game.CanTap("avatar.Facebook"));
        game.Tap("AvatarScreen/socialLogin");
        game.Tap(answer);
        Settle();
    }
    // No avatar was tapped, so what gets confirmed is the picture that the login itself selected.
    game.Tap("confirm");
    Settle();
    EXPECT_THAT(AvatarThatOthersSee(), testing::StartsWith("SocialPicture."));

    Open("changeAvatar", "AvatarScreen");
    game.Tap("avatar.Default");
    game.Tap("confirm");
    // The account stays linked across the restart, but the player has gone back to Default. Being
    // still logged in must not bring the social picture back.
    Restart();
    EXPECT_EQ(Progress().CurrentAvatar(), "Default");

    Open("profile", "PlayerProfile");
    EXPECT_EQ(game.TextOf("socialLogin"), tools::Text("Settings.FacebookLogout"));
    // The first tap logs out and the second logs in again. That login is a fresh one, so it
    // switches the avatar without a visit to the avatar screen.
    game.Tap("socialLogin");
    Settle();
    game.Tap("socialLogin");
    game.Tap("signInAccept");
    Settle();
    EXPECT_EQ(Progress().CurrentAvatar(), "Facebook");
    EXPECT_THAT(AvatarThatOthersSee(), testing::StartsWith("SocialPicture."));
}

// The server lets the picture go with the link; a game that went on asking for it would be refused at the next frame.
TEST_F(Profile, AfterASocialLogoutTheNextFrameKeepsAnAvatarThatTheServerTakes) {
    // Both ways can leave game and server with different ideas of the avatar. In the first the
    // game is killed before it hears that the account was unlinked; in the second it runs on, but
    // its avatar update is turned down.
    const struct {
        const char* way;
        std::function<void(support::BackendTap&)> disturb;
        bool killed;
    } ways[] = {
        {"killed before the unlink's answer", [](auto& tap) { tap.Hold("UnlinkFacebookAccount"); }, true},
        {"the avatar's update is refused", [](auto& tap) { tap.Refuse("UpdateAvatarUrl"); }, false},
    };
    Progress().AddAvatarFrame("Flame");
    game.AllowError("refused by the test");
    std::list<support::BackendTap> taps;  // A tap outlives the run that it joined.
    for (const auto& [way, disturb, killed] : ways) {
        SCOPED_TRACE(way);
        Open("profile", "PlayerProfile");
        game.Tap("socialLogin");
        game.Tap("signInAccept");
        Settle();
        // Without the social picture in place there would be nothing for the logout to take away,
        // so the test stops here if the login had no effect.
        ASSERT_THAT(AvatarThatOthersSee(), testing::StartsWith("SocialPicture."));

        // A list keeps its elements where they are when it grows, so the reference and the earlier
        // taps stay valid in the second round.
        support::BackendTap& tap = taps.emplace_back();
        tap.Attach();
        disturb(tap);
        game.Tap("socialLogin");
        Settle();
        if (killed) {
            Restart();
            Open("profile", "PlayerProfile");
        } else {
            // Here the same run goes on, so calls must pass again before the frame is chosen.
            tap.Restore();
        }
        game.Tap("tabFrames");
        game.Tap("item.AvatarFrame.Flame");
        Settle();
        const std::string shown = AvatarThatOthersSee();  // The default picture, named or not.
        EXPECT_THAT(shown, testing::AnyOf("::AvatarFrame.Flame",
                                          AvatarConfig::GetDefaultAvatar().AvatarAddress + "::AvatarFrame.Flame"));
        game.Tap("back");
        game.UntilGone("PlayerProfile");
    }
}

TEST_F(Profile, AStrangersAddressShowsOnlyPackagedPicturesOrOnesOfThePictureHost) {
    const std::string fallback = AvatarConfig::GetDefaultAvatar().AvatarAddress;
    const struct {
        std::string field, avatar, frame;
    } cases[] = {
        {"", fallback, "AvatarFrame.Plain"},
        {"::AvatarFrame.Tide", fallback, "AvatarFrame.Tide"},
        {"staff_image_medium_Teo", "staff_image_medium_Teo", "AvatarFrame.Plain"},
        {"file:///etc/passwd::../../Logo", fallback, "AvatarFrame.Plain"},
        {"ftp://example.org/a.png::Logo::x", fallback, "AvatarFrame.Plain"},
        {"https://example.org/a.png::AvatarFrame.Tide", fallback, "AvatarFrame.Tide"},  // No picture host is named.
    };
    // Picture and frame are judged separately. "::AvatarFrame.Tide" has no picture and gets the
    // default one but keeps its frame, while the file address with "../../Logo" fails on both
    // counts and ends with the default picture and the plain frame.
    for (const auto& [field, avatar, frame] : cases) {
        engine::Picture picture;
        const AvatarAddress address = AvatarAddress::Parse(field);
        // The key is read straight after the start, with no game step between, so the routine has
        // to set its picture before it first waits.
        engine::StartRoutine(&picture, AvatarConfig::FetchAvatar(address.avatar, &picture));
        EXPECT_EQ(picture.Key(), avatar) << field;
        ShowAvatarFrame(picture, address.frame);
        EXPECT_EQ(picture.Key(), frame) << field;
    }
    // The address is well formed, so the fallback it got above comes from the missing picture host
    // and not from its shape.
    EXPECT_TRUE(IsWebAddress("https://example.org/a.png"));
}

TEST_F(Profile, ARefusedNameCanBeTriedAgainHoweverItsNoticeIsLeft) {
    const Stranger other("taken");
    game.AllowError("NameTaken");
    tools::OpenPopup(tools::SceneIdentifier::PlayerNamePopUp, PlayerNamePopUpModel());
    game.UntilScene("PlayerNamePopUp");
    const auto enter = [&](const std::string& name) {
        game.Tap("nameField");
        // The backspaces rub out what the last try left in the field, up to 25 characters, before
        // the new name is typed.
        game.Type(std::string(25, '\b') + name);
        game.Tap("confirm");
    };
    // Each notice says why: the game's own checks, then the server's.
    const std::pair<const char*, const char*> refused[] = {{"", "PlayerName.Empty"},
                                                           {"   ", "PlayerName.NoLetter"},
                                                           {"Big\u200BBo", "PlayerName.Unshowable"},
                                                           {"sTUDENT", "PlayerName.Default"},
                                                           {"Taken", "PlayerName.Duplicated"},
                                                           {"T\u0430ken", "PlayerName.Duplicated"},
                                                           {"BigShit", "PlayerName.Offensive.Desc"}};
    // "Taken" differs from the other player's name only in case, and the entry after it swaps in a
    // Cyrillic letter that looks like a Latin a; both count as the same name. "Big" and "Bo" are
    // joined by a space of no width, which nobody could see.
    for (const auto& [name, reason] : refused) {
        enter(name);
        game.UntilScene("NotificationPopUp");
        EXPECT_EQ(game.TextOf("message"), tools::Text(reason)) << name;
        // The notice is left with Back instead of its button. The name popup behind it must still
        // take the next entry.
        game.Back();
        Settle();
    }
    // No notice is open now, so this Back meets the name popup itself, which has to stay because
    // the next entry is typed into it.
    game.Back();
    enter("Éowa Birch");
    game.UntilGone("PlayerNamePopUp");
    support::CloseAllPopups(game);
    // The profile button shows the name in small letters, and that has to work for the accented
    // first letter too.
    EXPECT_THAT(game.TextOf("profile"), HasSubstr("éowa birch"));
}

TEST(Achievements, TheSignInIsOfferedOnceAndALaterOneCatchesUpOnProgress) {
    support::Driver game;
    game.AllowError("Mobile Social: Login Failure");
    // The condition does the work as well: whenever it is asked, it answers the age question and
    // any consent that can be tapped, until the sign-in is offered. Taps are made only on what is
    // there, so asking again does no harm.
    game.Until([&] {
        for (const char* control : {"day", "day.1", "month", "month.1", "year", "year.30", "confirmAge"}) {
            if (game.IsShown("confirmAge")) game.Tap(control);
        }
        for (const char* control : {"acceptPrivacy", "permissionAllow"}) {
            if (game.CanTap(control)) game.Tap(control);
        }
        return game.CanTap("signInCancel");
    });
    game.Tap("signInCancel");
    support::StartAsVeteran(game);
    // Raises the event that claiming a mission raises, so progress can be made without playing
    // one.
    const auto claimMissions = [](int count) {
        while (count-- > 0)
            tools::CallEvent(tools::GameEvents::OnMissionClaim,
                             tools::GeneralEventParams().With("MissionID", std::string("none")));
    };
    claimMissions(3);
    game.Step();
    game.Restart();
    support::ReturnHome(game);
    // ReturnHome got through without an answer to a sign-in, and the player is still signed out:
    // the earlier refusal was remembered.
    EXPECT_FALSE(platform::GamesService::IsAuthenticated());

    game.Tap("profile");
    game.Tap("achievements");
    game.Tap("signInAccept");
    game.Wait(1);
    // The three claims were made while signed out, so the 10 percent can only come from catching
    // up at sign-in. 3 claims for 10 percent fits a goal of 30.
    EXPECT_THAT(game.TextOf("achievement.Missions"), HasSubstr("10%"));
    claimMissions(12);
    // 3 and 12 claims make 15 of 30, or 50 percent. If each claim were reported before it was
    // counted, the last report would stand at 14.
    EXPECT_EQ(platform::GamesService::Progress("Missions"), 50) << "the statistic is counted before it is reported";
}

}  // namespace
}  // namespace social
