/*
 * Walks the loaded game configuration and checks that whatever it refers to can be found: texts,
 * pictures, catalog items, missions and trigger names. The tests loop over configuration entries
 * and hand them to the fixture's helpers, which nest: days lead to bundles, bundles to single
 * rewards, missions to texts, rewards and statistics. Most helpers use EXPECT checks, so one run
 * reports many broken entries, and the traces opened on the way down say where each one sits.
 * Rewards and requirements are also exercised against the running game, whose step must not throw.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Texts.h"
#include "engine/core/Stage.h"
#include "fight/cards/CardData.h"
#include "fight/config/FightingModes.h"
#include "player/backend/PlayFabManager.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/missions/MissionsConfiguration.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "progression/packs/CardGachasColorFormat.h"
#include "progression/reveal/RewardRevealItem.h"
#include "progression/rewards/RewardIDs.h"
#include "progression/rewards/RotativeRewardsConfig.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/statistics/StatisticEvents.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/scenes/SceneIdentifier.h"

namespace progression {

namespace {

using shell::GameConfig;

/// Follows every reference of the missions, calendars, story and tutorial. A failure names its file and key.
class ProgressionContent : public testing::Test {
protected:
    ProgressionContent() { support::PassFirstScreens(game); }

    static void ExpectText(const std::string& key) { EXPECT_TRUE(engine::Texts::Find(key)) << "no text " << key; }

    static void ExpectPicture(const std::string& key) {
        EXPECT_TRUE(engine::Assets::Has(engine::AssetKind::Picture, key)) << "no picture " << key;
    }

    // An empty bundle is a failure in itself; without that check the loop would pass over it
    // without testing anything.
    void ExpectRewards(const RewardsBundle& bundle) {
        EXPECT_FALSE(bundle.rewards.empty()) << "no rewards";
        for (const Reward& reward : bundle.rewards) ExpectReward(reward);
    }

    /// Showing a reward looks up its names and pictures, and logs what is missing.
    void ExpectReward(Reward reward) {
        // The trace is taken before the ID is shortened further down, so a failure shows the ID as
        // it is written in the configuration.
        SCOPED_TRACE(fmt::format("reward {} {}", reward.Type, reward.ID));
        EXPECT_GT(reward.Qty, 0);
        // A reward takes one of three routes. Card packs must be listed in the color format table,
        // kinds without a reveal template must be in the catalog, and the rest are really built as
        // a reveal item.
        if (reward.Type == RewardType::CardGacha) {
            EXPECT_TRUE(engine::Assets::Read<CardGachasColorFormat>("CardGachasColorFormat").Find(reward.ID));
        } else if (RewardRevealItem::TemplateKey(reward).empty()) {
            EXPECT_TRUE(player::PlayFabManager::Instance()->GetCatalogItem(reward.ID));
        } else {
            // A card ID can carry its class, as in "AxeKick.2", and the reveal item is given the
            // bare card ID. The reward is passed by value so that this change stays out of the
            // configuration.
            if (reward.Type == RewardType::Card) reward.ID = CardRewardID::Parse(reward.ID).cardID;
            // The item is destroyed as soon as it is built, so items do not pile up on the stage
            // while the whole configuration is walked. The expectation then sits on the step that
            // follows, not on the creation.
            engine::DestroyImmediate(RewardRevealItem::Create(reward, engine::Stage::Root()));
            EXPECT_NO_THROW(game.Step());
        }
    }

    // A run without days fails here, since the loop would otherwise have nothing to check. Days
    // are counted from zero in the trace, so "day 0" is the first one.
    void ExpectDays(const DailyRewardData& run, const std::string& where) {
        EXPECT_GT(run.DayCount(), 0) << where;
        for (int index = 0; index < run.DayCount(); ++index) {
            SCOPED_TRACE(fmt::format("{}, day {}", where, index));
            ExpectRewards(run.rewardsPerDay[index]);
            ExpectPicture(run.rewardsPerDay[index].rewardsImgAddress);
        }
    }

    void ExpectMission(const MissionData& mission, const MissionSetData& chapter) {
        SCOPED_TRACE(mission.missionID);
        const Requirement& requirement = mission.Requirement;
        ExpectText(mission.FlavorText);
        // The returned text is dropped: the call is made for the lookup it performs, and the step
        // after it must not throw.
        requirement.CustomStatIDLocalization();
        EXPECT_NO_THROW(game.Step());
        ExpectRewards(mission.Rewards);
        // A required mission is searched for in the same chapter only, so the ID of a mission from
        // another chapter fails.
        for (const std::string& id : mission.MissionsRequired) EXPECT_TRUE(chapter.FindMission(id)) << id;

        const auto row = std::ranges::find(StatisticEvents(), requirement.Type, &StatisticEvent::statistic);
        // This has to be an ASSERT because the next lines dereference the row. It leaves only this
        // helper, so the caller still goes on to the next mission.
        ASSERT_NE(row, StatisticEvents().end()) << "no event feeds its statistic";
        EXPECT_TRUE(Includes(row->methods, requirement.UpdatingMethod)) << "its statistic is not kept that way";
        // Read it as an implication: a mission with a custom ID needs a statistic with parameter
        // keys, while one without a custom ID passes with any row.
        EXPECT_TRUE(requirement.CustomStatID.empty() || !row->parameterKeys.empty())
            << "its statistic has no qualifier";
    }

    /// Every id that a trigger can name.
    static std::set<std::string> KnownIDs() {
        // This name is put in by hand and does not go through the duplicate check, but the same
        // name in one of the lists below would be reported.
        std::set<std::string> ids = {"LastFTUE"};
        // All sources share one set, so a clash between two kinds, say a student and a scene,
        // fails just like a clash within one list. A trigger gives a bare name and could not tell
        // the two apart.
        const auto add = [&ids](const std::string& id) {
            EXPECT_TRUE(ids.insert(id).second) << id << " is there twice";
        };
        for (const Narrative& narrative : GameConfig::NarrativesConfig().Narratives) add(narrative.NarrativeID);
        for (const GodBoxData& box : GameConfig::GodBoxConfig().GodBoxes) add(box.NarrativeID);
        for (const player::StaffData& student : GameConfig::StaffConfig().StaffList) add(student.id);
        for (const auto scene : protocol::EnumValues<tools::SceneIdentifier>()) add(protocol::EnumName(scene));
        for (const auto dojo : {player::StaffDojo::VantorZel, player::StaffDojo::SorelDo}) {
            for (const MissionSetData& chapter : GameConfig::GetMissionSetList(dojo)) {
                add(chapter.ID);
                for (const MissionData& mission : chapter.Missions) add(mission.missionID);
            }
        }
        return ids;
    }

    // Serves both story narratives and god boxes, which are passed in as narratives. The known IDs
    // are handed in so that they are collected once and not for each sequence.
    static void ExpectSequence(const Narrative& sequence, const std::set<std::string>& known) {
        SCOPED_TRACE(sequence.NarrativeID);
        if (!sequence.BackgroundAddress.empty()) ExpectPicture(sequence.BackgroundAddress);
        for (const NarrativeStep& step : sequence.NarrativeSteps) {
            ExpectText(step.Character);
            ExpectText(step.DialogKey);
            // The picture depends on the size chosen for the whole sequence, so only the size in
            // use is checked here. The last test of the suite covers both.
            ExpectPicture(step.GetNarrativeAddress(sequence.UseBigNarrative));
        }

        const tools::GameTriggerBase& trigger = sequence.Trigger;
        EXPECT_NE(trigger.Event, tools::GameEvents::None);
        std::vector<std::string> named = {trigger.ShowOnlyAfter, trigger.ShowOnlyBefore};
        // A parameter that does not hold a string becomes an empty name and is accepted below.
        // Each one that does hold a string is taken for an ID and must be known.
        for (const auto& [key, value] : trigger.AdditionalParams) named.push_back(value.As<std::string>().value_or(""));
        // An empty name means that the trigger sets no such condition, so it is let through.
        for (const std::string& id : named) EXPECT_TRUE(id.empty() || known.contains(id)) << "nothing is called " << id;
    }

    support::Driver game;
};

TEST_F(ProgressionContent, EveryMissionCanBeShownMetAndPaid) {
    SCOPED_TRACE("title/MissionsConfig.json");
    for (const auto dojo : {player::StaffDojo::VantorZel, player::StaffDojo::SorelDo}) {
        EXPECT_GE(GameConfig::GetMissionSetList(dojo).size(), 2u) << "a dojo's last chapter cannot be completed";
        for (const MissionSetData& chapter : GameConfig::GetMissionSetList(dojo)) {
            SCOPED_TRACE(chapter.ID);
            for (const auto& key : {chapter.TitleText, chapter.FlavorText, chapter.ResumedFlavorText}) ExpectText(key);
            // The set starts afresh for each chapter, so two chapters may repeat a requirement.
            // Within a chapter the ID must differ, and it is built from value, statistic and
            // qualifier, as in "3_FightsWon_Ranked". Two missions that differ only in their update
            // method would therefore collide.
            std::set<std::string> savedUnder;
            for (const MissionData& mission : chapter.Missions) {
                ExpectMission(mission, chapter);
                EXPECT_TRUE(savedUnder.insert(mission.Requirement.GetID()).second)
                    << mission.missionID << " would share its saved state with another mission";
            }
        }
    }
}

TEST_F(ProgressionContent, EveryDayAndPackHasItsRewardsPicturesAndTexts) {
    for (int index = 0; const DailyRewardData& cycle : GameConfig::DailyRewards().DailyLoginRewards) {
        ExpectDays(cycle, fmt::format("title/DailyLogin.json, cycle {}", index++));
    }
    for (const SeasonPassRewardData& season : GameConfig::SeasonPass().SeasonPassRewards) {
        SCOPED_TRACE("title/SeasonPass.json, " + season.id);
        ExpectDays(season, season.id);
        EXPECT_TRUE(engine::Assets::Has(engine::AssetKind::Template, season.SceneAddress()));
        // The day count is added to the start, and landing exactly on the end is allowed. Seven
        // days from the 1st reach the 8th, so an end on the 8th passes and one on the 7th fails,
        // given the same time of day.
        EXPECT_LE(season.startDate.AddDays(season.DayCount()), season.endDateStudentClaim) << "days past its end";
        for (const char* text : {"Name", "FinalReward", "LastDaysMessage"}) {
            ExpectText(fmt::format("SeasonPass.{}.{}", text, season.id));
        }
        // Day texts put the season ID before the text name and count from zero, as in
        // "SeasonPass.<id>.0.Title". The season-wide keys above have these two parts the other way
        // round.
        for (int day = 0; day < season.DayCount(); ++day) {
            for (const char* text : {"Title", "Desc"})
                ExpectText(fmt::format("SeasonPass.{}.{}.{}", season.id, day, text));
        }
    }
    for (const RotativeRewardData& item : GameConfig::RotativeRewardsConfig().rotativeRewards) {
        SCOPED_TRACE("title/RotativeRewardsConfig.json, " + item.itemID);
        EXPECT_TRUE(player::PlayFabManager::Instance()->GetCatalogItem(item.itemID));
        // The cycle is wrapped in a bundle so that it goes through the same checks as an ordinary
        // grant.
        const RewardsBundle cycle{item.rewardsCycle};
        ExpectRewards(cycle);
        EXPECT_FALSE(cycle.HasCardGachaRewardInBundle()) << "a rotating item cannot give card packs";
        // A grant replaces a rotating item by an entry of its cycle, so an entry that is itself a
        // rotating item would need replacing again.
        EXPECT_EQ(std::ranges::count(cycle.rewards, RewardType::RotativeReward, &Reward::Type), 0);
    }
    for (const RewardsBundle& prize : GameConfig::FightingModes().DailyRanking.topRankingsRewards) {
        SCOPED_TRACE("title/FightingModes.json, topRankingsRewards");
        ExpectRewards(prize);
    }
    for (const auto& pack :
         engine::Assets::Read<CardGachasColorFormat>("CardGachasColorFormat").cardGachasColorFormat) {
        SCOPED_TRACE("data/CardGachasColorFormat.json");
        ExpectText("Pack." + pack.context);
        ExpectPicture(pack.picture);
    }
}

TEST_F(ProgressionContent, EveryStorySceneAndGodBoxNamesThingsThatExist) {
    // Collecting the names also runs the duplicate checks, so this test can fail before it has
    // looked at a single sequence.
    const std::set<std::string> known = KnownIDs();
    for (const Narrative& narrative : GameConfig::NarrativesConfig().Narratives) {
        SCOPED_TRACE("title/NarrativesConfig.json");
        ExpectSequence(narrative, known);
    }

    SCOPED_TRACE("title/GodBoxesConfig.json");
    const GodBoxesConfiguration& tutorial = GameConfig::GodBoxConfig();
    for (const std::string& id : tutorial.GodboxSegments) EXPECT_TRUE(known.contains(id)) << "no checkpoint " << id;
    // Exactly one occurrence is required: a missing ID gives 0 and a repeated one gives 2, and
    // both fail.
    for (const std::string& id : {tutorial.LastFTUEGodboxID, tutorial.LastRushFTUEGodboxID}) {
        EXPECT_EQ(std::ranges::count(tutorial.GodboxSegments, id), 1) << id << " would never be counted";
    }
    for (const GodBoxData& box : tutorial.GodBoxes) {
        ExpectSequence(box, known);
        // Another box follows at once if it starts when a narrative ends and names this box as
        // that narrative. The event is compared first, so the parameter is looked up only on boxes
        // that wait for this event.
        const bool followedAtOnce = std::ranges::any_of(tutorial.GodBoxes, [&box](const GodBoxData& next) {
            return next.Trigger.Event == tools::GameEvents::OnNarrativeEnded &&
                   next.Trigger.AdditionalParams.at("NarrativeID").ToString() == box.NarrativeID;
        });
        // A box that keeps neither the input block nor the dark overlay passes whether or not
        // another follows.
        EXPECT_TRUE(followedAtOnce || !(box.KeepInputBlocked || box.KeepDarkOverlay))
            << box.NarrativeID << " leaves the screen blocked or dark with no box to follow it";
    }
}

// So that a line can be given to anyone, in any mood of the story, in a scene of either size.
TEST_F(ProgressionContent, EveryStudentAndSpeakerHasEveryMoodOfTheStoryInBothSizes) {
    // People are the listed students plus whoever speaks in a sequence, so a speaker who is no
    // student is covered too. Moods are those that the steps really use, and the sets drop
    // repeats.
    std::set<std::string> people, moods;
    for (const player::StaffData& student : GameConfig::StaffConfig().StaffList) people.insert(student.id);
    const auto add = [&](const Narrative& sequence) {
        for (const NarrativeStep& step : sequence.NarrativeSteps) {
            people.insert(step.Character);
            moods.insert(step.Expression);
        }
    };
    std::ranges::for_each(GameConfig::NarrativesConfig().Narratives, add);
    std::ranges::for_each(GameConfig::GodBoxConfig().GodBoxes, add);

    // Guards against an empty pass: with no moods collected, the loops below would check no
    // picture at all.
    EXPECT_GE(moods.size(), 4u);
    // Every combination is needed, used or not. Ten people with four moods in two sizes make 80
    // pictures, so one new mood adds 20.
    for (const std::string& person : people) {
        for (const std::string& mood : moods) {
            for (const bool big : {true, false})
                ExpectPicture(NarrativeStep{person, mood, ""}.GetNarrativeAddress(big));
        }
    }
}

}  // namespace

}  // namespace progression
