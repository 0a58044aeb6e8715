/*
 * Calls rules of the social code directly with hand-made values, so no game is started and no
 * state is shared between the tests. Standings are compared as whole values, a message as its
 * exact text, and statuses and friend entries by the answer they give.
 */
#include <gtest/gtest.h>

#include "social/friends/FriendsController.h"
#include "social/league/LeagueStanding.h"
#include "social/presence/PhotonChatMessage.h"

namespace social {
namespace {

TEST(LeagueStanding, AWinStartsFromTheOldLeagueAndALossFromTheNew) {
    using enum fight::EndScreenType;
    fight::FightingModes modes;
    modes.Leagues = {{"A", 0, 99}, {"B", 100, 199}, {"C", 200, INT32_MAX}};
    // The medals are those from before the fight. A win is looked up with them alone: 95 with 10
    // to come still stands in A. A loss adds the negative reward first: 105 - 10 = 95, again A
    // with B next at 100. 0 - 1 falls below every range and still yields A. At the top, keepNext
    // repeats the league and its own lower bound in place of an empty next.
    const struct {
        int medals, rewarded;
        fight::EndScreenType result;
        bool keepNext;
        LeagueStanding standing;
    } cases[] = {
        {150, 0, Winner, false, {"LeagueBIcon", "LeagueCIcon", 200}},
        {250, 0, Winner, false, {"LeagueCIcon", "", 0}},
        {250, 0, Winner, true, {"LeagueCIcon", "LeagueCIcon", 200}},
        {95, 10, Winner, false, {"LeagueAIcon", "LeagueBIcon", 100}},
        {105, -10, Loser, false, {"LeagueAIcon", "LeagueBIcon", 100}},
        {205, -10, Loser, false, {"LeagueBIcon", "LeagueCIcon", 200}},
        {0, -1, Loser, false, {"LeagueAIcon", "LeagueBIcon", 100}},
    };
    for (const auto& [medals, rewarded, result, keepNext, standing] : cases) {
        EXPECT_EQ(StandingInLeagues(modes, medals, rewarded, result, keepNext), standing) << medals;
    }
}

TEST(LeagueStanding, TiersCountDownTowardsTheTop) {
    fight::FightModeConfig::EventConfig event;
    // Three thresholds make four tiers. 50 medals reach none of them and stand in Tier4, with 100
    // still needed for Tier3.
    event.medalsNeededPerTier = {300, 200, 100};
    EXPECT_EQ(StandingInTiers(event, 50, false), (LeagueStanding{"Tier4", "Tier3", 100}));
    EXPECT_EQ(StandingInTiers(event, 150, false), (LeagueStanding{"Tier3", "Tier2", 200}));
    EXPECT_EQ(StandingInTiers(event, 350, false), (LeagueStanding{"Tier1", "", 0}));
    EXPECT_EQ(StandingInTiers(event, 350, true), (LeagueStanding{"Tier1", "Tier1", 300}));
}

TEST(Presence, OnlyAChosenStatusOutlivesAFightOrTheTutorial) {
    EXPECT_EQ(LastValidStatus(PlayerStatus::Playing, true), PlayerStatus::Online);
    EXPECT_EQ(LastValidStatus(PlayerStatus::Online, false), PlayerStatus::Offline);
    EXPECT_EQ(LastValidStatus(PlayerStatus::DND, false), PlayerStatus::DND);
}

TEST(PrivateMessage, IsWrittenWithAllFiveKeysInOrder) {
    // Unset fields are written as null, not left out, and the type as its number.
    EXPECT_EQ(protocol::ToJsonText(PhotonChatMessage{._messageType = PhotonChatMessageType::ChallengeCancelled}),
              R"({"_challengerDisplayName":null,"_challengerAvatarAddress":null,"_challengerAvatarFrameAddress":null,)"
              R"("_messageType":4,"_message":null})");
}

TEST(FriendEntry, WithoutTagsIsAFriendAndWithAnEmptyListIsNothing) {
    // An absent list and an empty one must stay distinct, because they give different answers.
    const protocol::FriendInfo emptyTags{.Tags = std::vector<std::string>()};
    EXPECT_TRUE(FriendsController::IsConfirmed({}));
    EXPECT_FALSE(FriendsController::IsConfirmed(emptyTags) || FriendsController::IsIncomingRequest(emptyTags));
}

}  // namespace
}  // namespace social
