/*
 * Plays fights through the real screens, from the first hand to the results and back home, and
 * checks what is shown, paid and recorded on the way. The driver taps and waits as a player would,
 * while the tests reach into both fighters to fix decks, energy and health, so that a round's
 * outcome is known beforehand. Those changes are made once the first hand is there, since the
 * fighters belong to the fight that has just opened. Some tests open the results alone with a
 * model of their own, and the last one plays at random from fixed seeds.
 */
#include "FightScene.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "fight/cards/CompleteCardState.h"
#include "fight/config/FTUEGames.h"
#include "fight/fighters/CardController.h"
#include "fight/selection/CardsSelectionScreen.h"
#include "fight/tally/FightingTallyModel.h"
#include "fight/tally/TallyCardItem.h"
#include "support/BackendTap.h"
#include "tools/events/GameTriggerBase.h"
#include "tools/text/DialogueManager.h"

namespace fight::testing {
namespace {

using enum FightModeType;
using tools::GameEvents;
using Lines = std::vector<std::string>;

/// Notes the given events as they are raised, each with the values of its parameters.
class EventLog {
public:
    explicit EventLog(std::initializer_list<GameEvents> events) {
        for (const GameEvents event : events) {
            const std::string name = protocol::EnumName(event);
            // The callback holds a pointer to this log, so the log must stay in place and outlive
            // its subscriptions.
            const auto note = [this, name](const tools::GeneralEventParams& params) {
                lines.push_back(name);
                // A line is the event's name and then its values, parted by spaces, such as
                // "OnFightScore 9".
                for (const auto& [key, value] : params.Values()) lines.back() += " " + value.ToString();
            };
            _triggers.emplace_back(tools::GameTriggerBase::CreateExecuteAlways(event, "Log." + name, note))
                .SubscribeTrigger();
        }
    }

    std::vector<std::string> lines;

private:
    // A deque doesn't move its elements when it grows at the end, so a trigger already subscribed
    // keeps its address while later ones are added.
    std::deque<tools::GameTriggerBase> _triggers;
};

TEST_F(FightScene, TakesTapsSwipesAndHolds) {
    Open(TestDeck, "Jab LowKick Cross Hook HammerFist");
    EXPECT_FALSE(driver.IsShown("timer"));
    const auto swipe = [&](const std::string& card, QPointF way) {
        // The card is looked up at each swipe, so the second swipe of Hook starts from wherever
        // the first one left it.
        const QPointF from = driver.Find("card." + card).bounds.center();
        driver.Drag(from, from + way, 0.2);
        driver.Wait(0.4);
    };

    Select("Jab");
    swipe("Hook", {0, -220});
    Select("HammerFist");
    // Jab, Hook and HammerFist are paid for by now, which shows that a swipe upwards selects just
    // as a tap does.
    EXPECT_EQ(driver.TextOf("energy"), "2");
    Select("Cross");
    EXPECT_EQ(driver.TextOf("combo"), "x2");

    swipe("Hook", {0, 220});
    // Swiping Hook down takes it out of the selection, and the combo goes with it.
    EXPECT_FALSE(driver.IsShown("combo"));
    swipe("HammerFist", {160, 0});
    EXPECT_EQ(driver.TextOf("energy"), "6");
    // A swipe to the side takes the card off the screen as well, and the energy is back at 6.
    EXPECT_FALSE(driver.IsShown("card.HammerFist"));

    // A hold of 0.7 seconds is too long for a tap and too short for the card's details: nothing is
    // selected, so the energy stays at 6. At 1.2 seconds the details open.
    driver.Hold("card.LowKick", 0.7);
    EXPECT_EQ(driver.TextOf("energy"), "6");
    driver.Hold("card.LowKick", 1.2);
    EXPECT_TRUE(driver.Shows("Deals 2 damage for 1 energy"));
    // The overlay makes its face as it first shows, and the face still shows the card held, then the next.
    EXPECT_THAT(driver.TextOf("cardInfoFace"), ::testing::HasSubstr("Low Kick"));
    driver.Tap("closeCardInfo");
    driver.Hold("card.Hook", 1.2);
    EXPECT_THAT(driver.TextOf("cardInfoFace"), ::testing::HasSubstr("Hook"));
    driver.Tap("closeCardInfo");
    // Neither hold has touched the selection, which keeps the order in which its cards were
    // chosen.
    EXPECT_EQ(StatesOf(Local().CardsSelected()), Cards("Jab Cross"));
}

TEST_F(FightScene, ShowsACombosBannerAndTheBuffsOfLastingCards) {
    Open(TestDeck, "Jab LowKick Cross regenerate berzerker");
    // The computer can't pay for a card from here on, so only the player's cards change its
    // health.
    DisarmComputer();
    const int health = Remote().HealthRemaining();
    Select("regenerate");
    driver.Tap("accept");
    AwaitHand();
    EXPECT_EQ(driver.TextOf("Buff.player.regenerate"), "+2");
    // The explanation is read while the finger is still down, hence the release only after the
    // check.
    driver.Press(driver.Find("Buff.player.regenerate").point);
    EXPECT_EQ(driver.TextOf("buffInfo"), "Recovers 2 health a round. Rounds left: 2.");
    driver.Release();

    Select("Jab LowKick Cross");
    driver.Tap("accept");
    driver.Until([&] { return driver.IsShown("comboBanner"); }, "the combo's banner");
    EXPECT_EQ(driver.TextOf("comboBanner"), "Epic combo");
    AwaitHand();
    // Nothing answers the three cards: Jab and LowKick deal 2 each, and the combo triples the 3 of
    // Cross, 13 in all.
    EXPECT_EQ(driver.TextOf("opponentHealth"), std::to_string(health - 2 - 2 - 3 * 3));
}

TEST_F(FightScene, RaisesTheEventsOfARoundInOrder) {
    using enum GameEvents;
    Open(TestDeck, "Jab LowKick Cross regenerate");
    Remote().Deck = Cards("Jab Jab Jab Jab Jab Jab");
    // This pays for two jabs and no more, so that the third card of the player meets an empty
    // slot.
    Remote().SetEnergyRemaining(2);
    // The log starts after the first hand was dealt, so the one OnFight_CardsReceived in it is
    // that of the next round.
    EventLog log({OnFight_CardsReceived, OnFight_CardsSelected, OnComboMade, OnFight_CardsShown, OnFight_PunchMoveUsed,
                  OnFight_KickMoveUsed, OnFightScore, OnFight_EffectApplied, OnFightRoundEnd});
    Select("Jab LowKick Cross");
    driver.Tap("accept");
    AwaitHand();
    // The scores add up: the tied Jab scores nothing, LowKick 2 and the tripled Cross 9, which
    // gives the 11 of the round's end.
    EXPECT_EQ(log.lines,
              (Lines{"OnFight_CardsSelected 1 False False", "OnFight_CardsSelected 2 False False",
                     "OnFight_CardsSelected 3 True True", "OnComboMade EpicCombo", "OnComboMade SpecialtyCombo",
                     "OnComboMade ColorCombo",
                     // A tie, a win, and a lone card.
                     "OnFight_CardsShown", "OnFight_PunchMoveUsed", "OnFight_CardsShown", "OnFight_KickMoveUsed",
                     "OnFightScore 2", "OnFight_EffectApplied", "OnFight_CardsShown", "OnFight_PunchMoveUsed",
                     "OnFightScore 9", "OnFight_EffectApplied", "OnFightRoundEnd 11", "OnFight_CardsReceived"}));
}

TEST_F(FightScene, AcceptsWhenTheTimeIsUpAndEndsAtTheFourthEmptyRound) {
    // Set before the fight opens, so that it holds for the whole fight: a card left over is worth
    // 2 health at the end.
    Config().CardHealthMultiplyer = 2;
    Open(SingleFight, "Jab Jab Jab Jab Jab Jab Jab");
    DisarmComputer();
    // The computer is put one point ahead, so the victory has to come from the cards left over and
    // not from health alone.
    Remote().ModifyHealth(Local().HealthRemaining() - Remote().HealthRemaining() + 1);
    const int health = Local().HealthRemaining();

    driver.Pause(10);
    // The selection time runs on while the game is paused, so more than 10 seconds are gone.
    EXPECT_LT(std::stoi(driver.TextOf("timer")), Config().SecondsToSelectCards - 10);
    for (const char* left : {"left: 3", "left: 2", "left: 1"}) driver.Until([&] { return driver.Shows(left); }, left);
    EXPECT_EQ(AwaitVerdict(), "Victory");
    // None of the seven jabs was played, and each adds 2 health: 14 more than at the start.
    EXPECT_EQ(Local().HealthRemaining(), health + 7 * 2);
    EXPECT_EQ(Tobiah().gamesPlayed, 1);
}

TEST_F(FightScene, TheResultsAreReadyBeforeTheirTapAndTheStageIsNotDrawnUnderThem) {
    Open(Ranked, "Jab Cross");
    DisarmComputer();
    // One point of health is left, so the first blow that lands ends the fight.
    Remote().ModifyHealth(1 - Remote().HealthRemaining());
    Select("Jab Cross");
    driver.Tap("accept");
    EXPECT_EQ(AwaitVerdict(), "Victory");
    // The check stands before the tap on purpose: afterwards the screen would be compiled in any
    // case.
    EXPECT_TRUE(engine::Assets::IsCompiled("FightingTally"));

    const QQuickItem* stage = engine::Scenes::Find("ChampionshipScene");
    ASSERT_TRUE(stage);
    EXPECT_GT(stage->opacity(), 0);
    driver.Tap("showResults");
    driver.UntilScene("FightingTally");
    // The stage still exists under the results, but at opacity 0 it is not drawn.
    EXPECT_EQ(stage->opacity(), 0);
}

TEST_F(FightScene, PaysAKnockOutOnceAndMultipliesItForAnAdvert) {
    const int coins = Account().SoftCurrency();
    const int pay = shell::GameConfig::FightingModes().Leagues.front().winMatchSC;
    Open(Ranked, "Jab Cross");
    DisarmComputer();
    Remote().ModifyHealth(2 - Remote().HealthRemaining());
    Select("Jab Cross");
    driver.Tap("accept");
    // Slow motion is passing: it has to be caught before the verdict, by which time the scale is
    // back at 1.
    driver.Until([] { return engine::Time::TimeScale() < 0.8f; }, "slow motion");
    EXPECT_EQ(AwaitVerdict(), "Victory");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The pay is booked by the time the verdict shows. The results only display it, and opening
    // them must not book it again.
    EXPECT_EQ(Account().SoftCurrency(), coins + pay);
    EXPECT_GT(player::VZProfile::Instance()->Medals(), 0);

    driver.Tap("showResults");
    driver.UntilScene("FightingTally");
    // Going back here cuts the counting short, so the full amount can be read straight away.
    driver.Back();
    EXPECT_EQ(driver.TextOf("cash"), fmt::format("Coins | +{}", pay));
    // The walk over the owned cards serves only to add up their copies; what the call itself
    // returns is dropped.
    const auto copies = [] {
        int sum = 0;
        player::VZProfile::Instance()->GetOwnedCardsAmount(
            [&](const auto& card) { return sum += card.cardDuplicates; });
        return sum;
    };
    // Taken with the results already open, so that a rise found later comes from the steps after
    // this one.
    const int copiesBefore = copies();

    const std::string xp = driver.TextOf("xp");
    driver.Tap("continue");
    driver.Tap("playAdvert");
    // The advert adds one more pay to the one already booked, so the account gains 2 * pay over
    // the whole fight, not 3.
    driver.Until([&] { return Account().SoftCurrency() == coins + 2 * pay; }, "the advert's pay");
    // The screen counts on from what it showed to the doubled pay; the experience, which is not doubled, stays.
    for (int frame = 0; frame < 240; ++frame) {
        driver.Step();
        const std::string cash = driver.IsShown("cash") ? driver.TextOf("cash") : "";
        // In some frames the amount is not on screen; there is nothing to compare then.
        if (cash.empty()) continue;
        int shown = 0;
        ASSERT_EQ(std::sscanf(cash.c_str(), "Coins | +%d", &shown), 1) << cash;
        // The count may climb from the first pay but must not start again from 0.
        EXPECT_GE(shown, pay);
        EXPECT_EQ(driver.TextOf("xp"), xp);
        EXPECT_FALSE(driver.IsShown("skipCount")) << "the main button goes on, as it did before the advert";
    }
    driver.Find("continue", 30);
    EXPECT_EQ(driver.TextOf("cash"), fmt::format("Coins | +{} | x2", 2 * pay));
    EXPECT_GT(copies(), copiesBefore);

    driver.Tap("continue");
    driver.Tap("stampsContinue");
    driver.UntilScene("MainAccessScene");
    // One fight gives one stamp, whether or not its pay was doubled.
    EXPECT_EQ(player::VZProfile::Instance()->FightsTowardsReward(), 1);
    EXPECT_FALSE(Match().OnOpponentDisconnected);
}

TEST_F(FightScene, LeadsThroughALevelUpAndACancelledAdvertWithoutPayingMore) {
    // Gives exactly the experience that the next level asks for, so the level-up is due when the
    // results open.
    Tobiah().IncrementXP(Tobiah().NextUpgrade()->xp);
    WinAtOnce(SingleFight);
    driver.Tap("showResults");
    driver.Tap("skip");
    driver.Tap("levelUp");
    driver.Tap("StudentLevelUpInfo/confirm");
    driver.Tap("StudentLevelUpInfo/continue");
    EXPECT_EQ(Tobiah().NaturalLevel(), 2);
    EXPECT_FALSE(driver.IsShown("levelUp"));

    // Read after the fight's pay and after the level-up, so that only the advert could still
    // change it.
    const int coins = Account().SoftCurrency();
    driver.Tap("continue");
    driver.Tap("playAdvert");
    // Closed before it has ended, the advert pays nothing, and the player still gets on to the
    // stamps.
    driver.Tap("closeAdvert");
    driver.Tap("stampsContinue");
    EXPECT_EQ(Account().SoftCurrency(), coins);
}

TEST_F(FightScene, ReportsALeagueReachedFromBelowAndFromAbove) {
    const auto& modes = shell::GameConfig::FightingModes();
    const auto& ranked = *std::ranges::find(modes.Modes, Ranked, &FightModeConfig::fightMode);
    EventLog log({GameEvents::OnLeagueReached});
    // Brings the medals to the top of the lowest league without leaving it, so that a single win
    // crosses into the next.
    ranked.UpdateStat(modes.Leagues.front().maxMedals);
    WinAtOnce(Ranked);
    driver.Tap("showResults");
    driver.Find("continue", 30);
    EXPECT_TRUE(driver.Shows(tools::Text("Tally.Promoted")));

    // Taking away what the win gave leads back into the first league. The fall is reported like
    // the rise, hence 1 and then 0 in the log.
    ranked.UpdateStat(-modes.Leagues.front().winMatchStat);
    EXPECT_EQ(log.lines, (Lines{"OnLeagueReached 1", "OnLeagueReached 0"}));
}

TEST_F(FightScene, LaysItsCardsFromViewsThatComeBackFromEachRoundAsNew) {
    Open(TestDeck, "Jab LowKick Cross Hook Uppercut Backfist FrontKick Shove");
    Remote().Deck = Cards("Jab Jab Jab Jab Jab Jab");
    const auto views = [] { return engine::FindAllInChildren<CardController>(engine::Stage::Root()).size(); };
    // A QPointer turns null if its view is destroyed, so a view that was thrown away can't be
    // mistaken for one in use.
    const auto viewOf = [](PlayerController* side, FightCard* card) { return QPointer(&side->ViewOf(*card)); };
    // Counted with the first hand laid out; a later round has to make do with these views.
    const std::size_t made = views();

    Local().SetEnergyRemaining(100);
    Select(Local().DrawnCards().front()->State().cardID);
    driver.Tap("accept");
    // Long enough for the round to begin, and short enough that both sides still hold the cards
    // they selected.
    driver.Wait(0.1);
    std::vector<QPointer<CardController>> played;
    for (FightCard* card : Local().CardsSelected()) played.push_back(viewOf(Match().s_localPlayer, card));
    for (FightCard* card : Remote().CardsSelected()) played.push_back(viewOf(Match().s_remotePlayer, card));
    AwaitHand();
    EXPECT_EQ(views(), made) << "no view is made while the fight is played";

    FightCard* again = nullptr;
    for (FightCard* card : Local().DrawnCards()) {
        const CardController& view = Match().s_localPlayer->ViewOf(*card);
        // Views are compared by address: the card is a new one, and the view showing it was seen
        // in the last round.
        if (std::ranges::count(played, &view)) again = card;
    }
    ASSERT_TRUE(again) << "a card of the new hand shows in a view of the last round";
    const CardController& view = Match().s_localPlayer->ViewOf(*again);
    EXPECT_EQ(&view.Card(), again);
    // Whatever the last round did to the view (faded, hidden, disabled or turned) must be undone
    // before it shows another card.
    EXPECT_EQ(view.opacity(), 1);
    EXPECT_TRUE(view.isVisible() && view.isEnabled());
    EXPECT_EQ(view.property("turn").toDouble(), 0);
    // One tap selects it (a view that either side reuses is tried in full below).
    Local().SetEnergyRemaining(100);
    Select(again->State().cardID);
    // PositionOf finds a place only for a selected card, so this tells that the tap arrived.
    EXPECT_TRUE(Local().PositionOf(*again));
}

TEST_F(FightScene, AViewPutAwayByEitherSideServesTheOtherAsNew) {
    Open(TestDeck, "Jab LowKick Cross Hook Uppercut");
    PlayerController& local = *Match().s_localPlayer;
    PlayerController& remote = *Match().s_remotePlayer;
    Remote().Deck = Cards("Jab");
    // Deals the Jab at once, outside the usual course of a round, so that the computer's newest
    // card is known and can ask for a view.
    remote.DrawCardsLocally(1);
    FightCard& mine = *Local().DrawnCards().front();
    FightCard& theirs = *Remote().DrawnCards().back();
    // This one view is followed through all the turns below.
    const QPointer shared = &local.ViewOf(mine);

    // The view goes round: to the other side, back, and to its own side again. Each time it is taken again from
    // the top of the pool, and a toggle of it reaches its new owner alone, once.
    struct Turn {
        PlayerController& from;
        FightCard& oldCard;
        PlayerController& to;
        FightCard& card;
        std::string name;
    };
    for (const Turn& turn : {Turn{local, mine, remote, theirs, "opponentCard." + theirs.State().cardID},
                             Turn{remote, theirs, local, mine, "card." + mine.State().cardID},
                             Turn{local, mine, local, mine, "card." + mine.State().cardID}}) {
        SCOPED_TRACE(turn.name);
        CardController& old = turn.from.ViewOf(turn.oldCard);
        // Leaves traces on the view, a highlight and a turned back, which the checks below must
        // not find again.
        old.SetHighlightSpecialityCombo(true);
        old.ShowBack(true);
        // The card stays with its fighter and only loses its view, so a later ViewOf has to fetch
        // one from the pool.
        turn.from.RemoveView(turn.oldCard);
        driver.Wait(0.5);
        CardController& view = turn.to.ViewOf(turn.card);
        // An assertion that stops the test, because the checks after it mean nothing for a
        // different view.
        ASSERT_EQ(&view, shared.data()) << "taken again from the top of the pool";
        EXPECT_EQ(&view.Card(), &turn.card);
        EXPECT_EQ(view.objectName().toStdString(), turn.name);
        EXPECT_TRUE(view.isEnabled());
        EXPECT_EQ(view.opacity(), 1);
        EXPECT_EQ(view.scale(), 1);
        EXPECT_EQ(view.property("turn").toDouble(), 0);
        EXPECT_FALSE(view.property("shaking").toBool());
        EXPECT_EQ(view.property("look").value<CardController::Look>(), CardController::Look::Plain);

        // Both sides choose, with energy enough for any card.
        for (Fighter* side : {&Local(), &Remote()}) {
            // Both sides must be able to accept a card; otherwise a toggle that wrongly reached
            // the earlier owner would go unnoticed.
            side->StartSelection();
            side->SetEnergyRemaining(100);
        }
        view.OnToggleSelect(view);
        // If the owner were connected twice, the second call would deselect the card again and no
        // position would be found.
        EXPECT_TRUE(turn.to.Rules().PositionOf(turn.card)) << "selected by its owner, and only once";
        // Chosen by the new owner and not by the old one, because in the third turn both are the
        // local side.
        Fighter& other = &turn.to == &local ? Remote() : Local();
        EXPECT_FALSE(other.PositionOf(turn.card)) << "the side that had the view before took the card";
    }
}

TEST_F(FightScene, RecoloursItsCardsWhenTheColourBlindSettingIsSwitched) {
    Open(TestDeck, "Jab Cross Hook");
    // Returns the colour of the card's face and that of its combo hint, which have to change
    // together.
    const auto colours = [] {
        const CardController& card = Match().s_localPlayer->ViewOf(*Local().DrawnCards().front());
        return std::pair(card.property("cardUI").value<QObject*>()->property("classColor").value<QColor>(),
                         card.property("highlightColor").value<QColor>());
    };
    const QColor usual = colours().first;
    // The settings stay open after this, so the second tap on the switch below needs no way in.
    for (const char* control : {"pause", "settings", "colorBlind"}) driver.Tap(control);
    const auto [face, comboHint] = colours();
    EXPECT_NE(face, usual);
    EXPECT_EQ(comboHint, face);

    // A view gone back to the pool has no card left to colour when the setting is switched again.
    CardController& hinted = Match().s_localPlayer->ViewOf(*Local().DrawnCards().front());
    hinted.PutAway();
    driver.Tap("colorBlind");
    EXPECT_FALSE(hinted.isVisible());
}

TEST_F(FightScene, KeepsAScriptedFightsCardsOutOfReachUntilItsRound) {
    // The shared configuration is changed in place, which has to happen before the fight reads it.
    const_cast<FTUEGames&>(shell::GameConfig::FTUEGames()).Games.front().blockInputUntilRound = 2;
    OpenTheFirstFight();
    for (int round = 1; round <= 2; ++round) {
        driver.Until([&] { return driver.IsShown("accept"); }, "the hand");
        driver.Wait(1);
        EXPECT_EQ(driver.TextOf("round"), std::to_string(round));
        // Neither control may be reachable, and round 2 itself is still blocked: the limit is
        // inclusive.
        EXPECT_FALSE(driver.CanTap("accept") || driver.CanTap("card.Jab"));
        // The button is out of reach, so the selection is accepted on the screen itself to get to
        // the next round.
        engine::FindObjectOfType<CardsSelectionScreen>()->AcceptSelection();
    }
    AwaitHand();
    EXPECT_EQ(driver.TextOf("round"), "3");
}

TEST_F(FightScene, ShowsEachCardOfThePackWithItsOwnQuantityAndEndsTheTallyOnce) {
    progression::RewardsBundle pack;
    // Different quantities, so that a number shown on the wrong card would be noticed.
    pack.rewards = {
        {.Type = progression::RewardType::Card, .ID = "Jab", .Qty = 3, .additionalInfo = CardClass::class1},
        {.Type = progression::RewardType::Card, .ID = "block", .Qty = 7, .additionalInfo = CardClass::wild}};
    // The cards are put into the collection by hand, as no fight has been played that could have
    // given them. One is then marked as seen and the other as new.
    player::VZProfile::Instance()->AddCardsToCollection(false,
                                                        {{"Jab", CardClass::class1, 3}, {"block", CardClass::wild, 7}});
    player::VZProfile::FindOwnedCard("Jab", CardClass::class1)->SetIsNew(false);
    player::VZProfile::FindOwnedCard("block", CardClass::wild)->SetIsNew(true);
    FightingTallyModel model;
    model.staffID = "Tobiah";
    model.cashRewarded = 1250;
    model.gachaReward = {pack};
    // No search has chosen a mode here, so the test sets one before the results open.
    Match().SetSelectedMode(&shell::GameConfig::FightingModes().Modes.front());
    EventLog log({GameEvents::OnTallyEnded});
    tools::OpenPopup(tools::SceneIdentifier::FightingTally, model);
    driver.Tap("skip");
    // Leaves time for a second end of the tally, which the log would then show.
    driver.Wait(5);
    for (const char* text : {"+1,250", "+3", "+7"}) EXPECT_TRUE(driver.Shows(text)) << text;
    EXPECT_EQ(log.lines.size(), 1);

    // A card new to the collection is marked so, and stays new for the deck editor.
    EXPECT_EQ(support::VisibleItems("new").size(), 1u);
    EXPECT_TRUE(player::VZProfile::FindOwnedCard("block", CardClass::wild)->IsNew());
}

/// How much of an item is seen: its own opacity times its parents'.
double Seen(const QQuickItem* item) {
    double seen = 1;
    // A hidden item counts as 0 and so hides all that lies in it; an item at 0.5 in a parent at
    // 0.5 gives 0.25.
    for (; item; item = item->parentItem()) seen *= item->isVisible() ? item->opacity() : 0;
    return seen;
}

TEST_F(FightScene, TheResultsBringTheCardsInWithTheirSheetAndAlwaysShowSomethingToTap) {
    player::VZProfile::Instance()->AddCardsToCollection(false, {{"Jab", CardClass::class1, 2}});
    Match().SetSelectedMode(&shell::GameConfig::FightingModes().Modes.front());
    const struct {
        bool pack;
        std::vector<progression::Reward> cards;
        const char* shown;
    } packs[] = {
        {true,
         {{.Type = progression::RewardType::Card, .ID = "Jab", .Qty = 2, .additionalInfo = CardClass::class1}},
         "the card"},
        {true, {}, "the statistics"},   // A pack that came back without cards.
        {false, {}, "the statistics"},  // A pack that failed.
    };
    for (const auto& [pack, cards, shown] : packs) {
        FightingTallyModel model;
        model.staffID = "Tobiah";
        model.Result = EndScreenType::Loser;
        model.cashRewarded = 15;
        // An empty bundle and no bundle at all are different cases, and both have to end at the
        // statistics.
        if (pack) model.gachaReward = {progression::RewardsBundle{cards}};
        tools::OpenPopup(tools::SceneIdentifier::FightingTally, model);
        driver.UntilScene("FightingTally");
        QQuickItem* tally = engine::Scenes::Find("FightingTally");
        const QQuickItem* sheet = tally->findChild<QQuickItem*>("details");
        ASSERT_NE(sheet, nullptr);
        driver.Wait(0.3);  // The screen fades in.
        // Every frame is checked until the counting is over, because a gap of a single frame is
        // what this test looks for. The limit of 600 frames turns an endless count into a failure.
        for (int frame = 0; !tally->property("counted").toBool(); ++frame) {
            ASSERT_LT(frame, 600) << "the counting never ended";
            const auto controls = support::TouchableControls();
            EXPECT_TRUE(std::ranges::any_of(
                controls,
                [](const support::Control& control) { return !control.text.empty() && Seen(control.item) > 0.5; }))
                << shown << ": nothing to tap in frame " << frame;
            // As soon as the sheet can be seen at all, its contents must be complete: every card
            // revealed, or the statistics if there are none.
            if (Seen(sheet) > 0) {
                const auto items = engine::FindAllInChildren<TallyCardItem>(tally);
                EXPECT_EQ(items.size(), cards.size());
                EXPECT_TRUE(cards.empty() ? driver.IsShown("cardsUsed")
                                          : std::ranges::all_of(items,
                                                                [](const TallyCardItem* item) {
                                                                    return item->property("revealed").toBool();
                                                                }))
                    << "the sheet shows without " << shown << " in frame " << frame;
            }
            driver.Step();
        }
        // The screen must be gone before the next case, or the search by name could find the old
        // one.
        tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::FightingTally);
        driver.UntilGone("FightingTally");
    }
}

TEST_F(FightScene, OpensTheResultsOnceTheBackendHasAnsweredEvenWithARefusal) {
    // The driver throws on errors, so the two that the refusal causes are allowed beforehand.
    driver.AllowError("Gacha request failed.");
    driver.AllowError("NotAllowed");
    support::BackendTap backend;
    backend.Attach();
    Open(SingleFight, "Jab");
    // Set only once the fight is open, so that the search and the loading run undisturbed.
    backend.Refuse("getCardGacha");
    backend.Hold("GetPlayerStatistics");
    Select("Jab");
    driver.Tap("accept");
    AwaitVerdict();
    driver.Tap("showResults");
    driver.Find("continue", 30);
    // Without a pack the results fall back to the statistics, of which this line is a part.
    EXPECT_TRUE(driver.IsShown("cardsUsed"));
}

TEST_F(FightScene, FollowsTheScriptsOfTheFirstTwoFights) {
    const int coins = Account().SoftCurrency();
    OpenTheFirstFight();
    AwaitHand();
    EXPECT_EQ(Match().s_localPlayer->RemainingCards(), 20);
    // Twice the selection time, a minute's pause and a press of back: none of them may end the
    // first fight or accept its hand, since the same cards are selected right after.
    driver.Wait(2 * Config().SecondsToSelectCards);
    driver.Pause(60);
    driver.Back();
    Select("Jab LowKick Shove");
    driver.Tap("accept");
    AwaitHand();
    EXPECT_EQ(Remote().HealthLost, 6);
    EXPECT_EQ(support::PlayFight(driver), "Victory");
    driver.Tap("showResults");
    driver.UntilScene("PlayerNamePopUp");
    // The first fight leads to the choice of a name and not to the results, and it pays nothing.
    EXPECT_EQ(Account().SoftCurrency(), coins);

    Match().LeaveRoom(true);
    driver.UntilScene("MainAccessScene");
    Open(SingleFight);
    Select("Jab Cross LowKick");
    EXPECT_EQ(driver.TextOf("combo"), "x2");
    driver.Tap("accept");
    support::PlayFight(driver);
    driver.Tap("showResults");
    driver.UntilScene("FightingTally");
    // The second fight goes through the usual results and is the first to pay.
    EXPECT_GT(Account().SoftCurrency(), coins);
    EXPECT_TRUE(Account().HasPlayedFtueScenes());
}

TEST_F(FightScene, EndsPracticeByCardsWithoutPayOrStamp) {
    const int coins = Account().SoftCurrency();
    Open(TestDeck, "Jab");
    DisarmComputer();
    Select("Jab");
    driver.Tap("accept");
    // The player's only card is spent while the computer still has its own, so the fight ends by
    // cards, as a defeat.
    EXPECT_EQ(AwaitVerdict(), "Defeat");
    driver.Tap("showResults");
    driver.Find("continue", 30);
    EXPECT_EQ(driver.TextOf("cardsUsed"), "Cards used | 1");
    driver.Tap("continue");
    driver.UntilScene("MainAccessScene");
    EXPECT_EQ(Account().SoftCurrency(), coins);
    EXPECT_EQ(player::VZProfile::Instance()->FightsTowardsReward(), 0);
    // Defeats in other modes put the student out of action; practice does not.
    EXPECT_FALSE(Tobiah().isOutOfAction);
}

TEST_F(FightScene, IsLostByAKnockOutAtTheStartOfARound) {
    Open(SingleFight, "berzerker berzerker Jab");
    DisarmComputer();
    Local().ModifyHealth(2 - Local().HealthRemaining());
    // Both berzerkers have the same name, so a tap by name couldn't tell them apart. They are
    // clicked through their views instead.
    for (FightCard* card : Local().DrawnCards()) {
        if (card->IsWildcard()) Match().s_localPlayer->ViewOf(*card).Click();
    }
    driver.Tap("accept");
    // With 2 health left, the player falls to the berzerkers' own cost as the next round starts,
    // without a blow from the computer.
    EXPECT_EQ(AwaitVerdict(), "Defeat");
    EXPECT_TRUE(Tobiah().isOutOfAction);
    EXPECT_EQ(Tobiah().gamesPlayed, 1);
}

TEST_F(FightScene, RecordsNothingWhenItIsLeftOrForfeited) {
    Open(SingleFight);
    driver.Back();
    driver.Find("resume");
    // The first press of back opened the pause menu; this one closes it again and does not leave
    // the fight.
    driver.Back();
    EXPECT_FALSE(driver.IsShown("resume"));
    driver.Tap("pause");
    driver.Tap("leave");
    driver.UntilScene("MainAccessScene");
    // Handlers set for the fight must be gone with it, or they would still be called at the home
    // screen.
    EXPECT_FALSE(Match().OnOpponentDisconnected || Match().OnDisconnectionPopup);
    support::CloseAllPopups(driver);

    Open(SingleFight);
    // Half a second more than the pause that the timed fight above survives: this one forfeits the
    // fight.
    driver.Pause(10.5);
    driver.UntilScene("NotificationPopUp");
    driver.Back();
    driver.UntilScene("MainAccessScene");
    // Covers both fights, the one left by hand and the one forfeited.
    EXPECT_EQ(Tobiah().gamesPlayed, 0);
}

TEST_F(FightScene, ReachesTheResultsWithRandomDecksAndTouches) {
    const auto& catalogue = shell::GameConfig::CardsConfig().Cards;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the decks and touches repeatable, and the trace names the seed that
        // failed.
        engine::Random::Seed(seed);
        std::string deck;
        // The space after the last id does no harm, as Cards splits the text at white space.
        for (int card = 0; card < 20; ++card) deck += engine::Random::Pick(catalogue).first + " ";
        Open(TestDeck, deck);
        // Replaces the computer's cards one by one, so its deck keeps its size.
        std::ranges::generate(Remote().Deck, [&] { return Cards(engine::Random::Pick(catalogue).first).front(); });

        for (int step = 0; !driver.IsShown("verdict"); ++step) {
            // A fight that hangs stops here, and the message lists the texts on screen to show
            // where.
            ASSERT_LT(step, 1500) << fmt::format("{}", fmt::join(support::VisibleTexts(engine::Stage::Root()), " | "));
            auto controls = support::TouchableControls();
            // Without the pause button the random touches can't leave the fight.
            std::erase_if(controls, [](const auto& control) { return control.name == "pause"; });
            // While a round plays there is nothing to choose, so a second passes instead; it still
            // counts as a step.
            if (controls.empty() || !driver.IsShown("accept")) {
                driver.Wait(1);
                continue;
            }
            const support::Control& control = engine::Random::Pick(controls);
            if (engine::Random::Range(0, 6) > 0) {
                driver.TapAt(control.point);
            } else {
                // Now and then a drag upwards with a random slant, which may select a card or
                // miss.
                driver.Drag(control.point, control.point + QPointF(engine::Random::Range(-300, 300), -250), 0.2);
            }
        }
        driver.Tap("showResults");
        driver.Tap("continue", 30);
        driver.UntilScene("MainAccessScene");
        // Popups left open at the home screen would stand in the way of the next seed's fight.
        support::CloseAllPopups(driver);
    }
}

}  // namespace
}  // namespace fight::testing
