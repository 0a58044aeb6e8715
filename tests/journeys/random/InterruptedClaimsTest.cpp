/*
 * Checks that a reward pays exactly once even when the network fails and the game is killed in the
 * middle of claiming it. One undisturbed Attempt records the frames of its taps and what the
 * player then owns. Each trial starts from a copy of the same data folder, turns the weather bad
 * near one of those taps, restarts the game and finishes the claim. The holdings must then equal
 * the undisturbed ones: less means a lost reward, more a double one.
 */
#include <gtest/gtest.h>

#include "building/scene/BuildingSceneLoader.h"
#include "fight/cards/CompleteCardState.h"
#include "journeys/random/BadNetwork.h"
#include "journeys/random/RichVeteran.h"
#include "journeys/random/Soak.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/calendar/DailyRewardManager.h"
#include "store/screen/StoreSceneModel.h"
#include "support/BackendTap.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace journeys {
namespace {

using player::VZProfile;
using tools::SceneIdentifier;

/// Something that pays once only.
struct Claim {
    // Also becomes the test's name through PrintTo, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    /// Makes it due.
    std::function<void()> earn;
    /// Leads from the home screen to where it is offered.
    std::function<void(support::Driver&)> open;
    /// Tapped whenever one of them is there, the first before the later ones.
    std::vector<std::string> controls;
};

void PrintTo(const Claim& claim, std::ostream* output) {
    *output << claim.name;
}

void EnterTheBuilding(support::Driver& game) {
    building::BuildingSceneLoader::LoadScene(player::StaffDojo::VantorZel);
    game.UntilScene("BuildingScene");
    support::CloseAllPopups(game);
}

auto OpenTheStore(store::StoreCategories category) {
    return [category](support::Driver&) {
        store::StoreSceneModel model;
        model.openOnCategory = category;
        tools::OpenPopup(SceneIdentifier::StoreScreen, model);
    };
}

auto SendCode(std::string code) {
    return [code](support::Driver& game) {
        tools::OpenPopup(SceneIdentifier::CodeInputPopUp);
        game.Tap("code");
        game.Type(code);
    };
}

// An empty earn means that nothing has to be prepared. Where a purchase asks for confirmation, the
// confirming control is listed before the one that opens it, so that an open question is answered
// before the purchase is tapped again.
const Claim kClaims[] = {
    {"Missions", MeetTheMissions, [](auto& game) { game.Tap("missions"); }, {"claim"}},
    {"DailyReward",
     {},
     [](auto&) { progression::DailyRewardManager::Instance()->TryToDisplayDailyRewards(); },
     {"day1"}},
    {"SeasonPass",
     {},
     [](auto&) { progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(true); },
     {"confirmPurchase", "buyPass"}},
    {"CoinCode", {}, SendCode("HARBOUR"), {"send"}},
    {"PackCode", {}, SendCode("FIRSTSPARK"), {"send"}},
    {"DailyGift",
     {},
     OpenTheStore(store::StoreCategories::Offer),
     {"confirm.offer.daily.gift", "buy.offer.daily.gift"}},
    {"Student",
     [] { player::PlayerProfile::Instance()->ModifyHardCurrency(1000); },
     OpenTheStore(store::StoreCategories::Students),
     {"confirm.student.zuri", "buy.student.zuri"}},
    {"CardRoom",
     [] { FillARoom(0, building::RoomType::CardGenerator, "Tobiah"); },
     EnterTheBuilding,
     {"SimpleOptionPopUp/cancel", "room.0/claim"}},
    {"TrainingRoom",
     [] { FillARoom(0, building::RoomType::StaffTrainer, "Tobiah"); },
     EnterTheBuilding,
     {"SimpleOptionPopUp/cancel", "room.0/claim"}},
};

using Holdings = std::map<std::string, int>;

Holdings WhatThePlayerHas() {
    const player::PlayerProfile& account = *player::PlayerProfile::Instance();
    Holdings holdings{{"coins", account.SoftCurrency()}, {"gems", account.HardCurrency()}};
    // A student is entered even with 0 XP, so gaining one changes the holdings by its key alone.
    for (const auto& [id, student] : VZProfile::OwnedStaff()) holdings[id] = student->XP;
    for (const auto& [id, classes] : VZProfile::OwnedCards()) {
        for (const auto& [cardClass, card] : classes) holdings["copies"] += card->cardDuplicates;
    }
    return holdings;
}

/// One player's go at a claim, from a copy of the prepared data folder.
class Attempt {
public:
    Attempt(const Claim& claim, const std::filesystem::path& prepared, Dice& dice)
        : _claim(claim), _dice(dice), _game({.dataFolder = CopyOf(prepared)}) {
        BadNetwork::AllowComplaints(_game);
        // Every pack holds the same, so that the copies count the packs.
        _backend.Rewrite("getCardGacha", [](protocol::Json& answer) {
            // FunctionResult holds JSON as text within the JSON answer, so it is parsed and dumped
            // separately. The number of packs stays as the server gave it.
            protocol::Json packs = protocol::ParseJson(answer["FunctionResult"].get<std::string>());
            for (auto& pack : packs) pack = protocol::ParseJson(R"([{"id": "Jab", "amount": 1}])");
            answer["FunctionResult"] = protocol::DumpJson(packs);
        });
        Open();
    }

    /// Claims until nothing more is offered, and gives the frames at which the player tapped.
    std::vector<int> Finish() {
        constexpr int kQuietFrames = 150;
        constexpr std::size_t kMostTaps = 60;
        _taps.clear();
        // Every tap moves the end: after one at frame 24 the loop runs to frame 174, which leaves
        // twelve more chances to tap, at 36 to 168. With no tap at all it stops 150 frames after
        // the start.
        for (const int start = _frame; _frame < (_taps.empty() ? start : _taps.back()) + kQuietFrames;) {
            Step();
            if (_taps.size() > kMostTaps) break;  // A spent code can be sent for ever.
        }
        return _taps;
    }

    void PlayUntil(int frame) {
        while (_frame < frame) Step();
    }

    void KillAndComeBack() {
        // The restart ends the run and its BadNetwork with it, so Open has to attach a new one and
        // point _network at it. _frame goes on counting.
        _game.Restart();
        Open();
    }

    BadNetwork& Network() { return *_network; }

private:
    std::filesystem::path CopyOf(const std::filesystem::path& prepared) const {
        const std::filesystem::path copy = _folder.path().toStdString();
        std::filesystem::copy(prepared, copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    void Open() {
        app::EmbeddedLink& server = app::EmbeddedLink::Instance();
        _backend.Attach();
        _network = &BadNetwork::Attach(server, _dice);
        _game.Until([this] { return _game.IsShown("play"); }, "the Play button");
        // Popups can cover the Play button, so the loop ends only when none of kWaysOn is found
        // and the button can be tapped.
        _game.Wait(1);
        while (TapAny(kWaysOn) || !_game.CanTap("play")) _game.Wait(1);
        support::ReturnHome(_game);
        _claim.open(_game);
    }

    void Step() {
        constexpr int kFramesBetweenTaps = 12;
        // Taps at most one control, on every twelfth frame only. Since _frame starts at 0 in each
        // Attempt and the frames spent in Open are not counted, frame numbers from one Attempt can
        // be used to aim at the taps of another.
        if (++_frame % kFramesBetweenTaps == 0 && (TapAny(kWaysOn) || TapAny(_claim.controls))) _taps.push_back(_frame);
        _game.Step();
    }

    bool TapAny(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (const auto control = support::FindControl(name)) {
                _game.TapAt(control->point);
                return true;
            }
        }
        return false;
    }

    static inline const std::vector<std::string> kWaysOn = {"reconnect", "NotificationPopUp/ok", "continue", "pack"};

    const Claim& _claim;
    Dice& _dice;
    // Has to stay above _game, whose initializer calls CopyOf and needs the folder to exist; it is
    // also removed only after the game has ended.
    QTemporaryDir _folder;
    support::BackendTap _backend;
    support::Driver _game;
    BadNetwork* _network = nullptr;
    int _frame = 0;
    std::vector<int> _taps;
};

using InterruptedClaims = testing::TestWithParam<Claim>;

TEST_P(InterruptedClaims, PayWhatAnUndisturbedOnePays) {
    const Soak soak;
    const Claim& claim = GetParam();
    Dice dice(soak.seed);

    const QTemporaryDir folder;
    const std::filesystem::path prepared = folder.path().toStdString();
    Holdings before;
    {
        support::Driver game({.dataFolder = prepared});
        support::StartAsVeteran(game);
        if (claim.earn) claim.earn();
        game.Step();
        before = WhatThePlayerHas();
    }

    std::vector<int> taps;
    Holdings expected;
    {
        Attempt undisturbed(claim, prepared, dice);
        taps = undisturbed.Finish();
        expected = WhatThePlayerHas();
    }
    // A claim that paid nothing would let the trials pass without proving anything.
    ASSERT_NE(expected, before);
    // Keeps the first twelve taps, so that a code sent over and over does not draw the trouble to
    // its late repeats. The minimum stops resize from padding a shorter list with zeros.
    taps.resize(std::min<std::size_t>(taps.size(), 12));

    for (int trial = 0; trial < soak.length; ++trial) {
        // What matters happens in the few frames after a tap, or as many answers later.
        const int trouble = dice.AnyOf(taps) - 1 + dice.Below(6);
        // For a tap at frame 24, trouble falls on 23 to 28: at 23 the tap itself meets the bad
        // network, from 24 on it was made in fine weather. The kill follows 0 to 5 frames later in
        // half of the trials, and 0 to 399 in the rest.
        const int kill = trouble + (dice.OneIn(2) ? dice.Below(6) : dice.Below(400));
        SCOPED_TRACE(fmt::format("Trial {}: bad network from frame {}, killed at {}", trial, trouble, kill));
        spdlog::info("Trial {}", trial);

        Attempt attempt(claim, prepared, dice);
        attempt.PlayUntil(trouble);
        attempt.Network().SetAnyBadWeather();
        attempt.PlayUntil(kill);
        attempt.KillAndComeBack();
        // Takes up whatever is still offered after the restart, so that a claim cut off before it
        // was paid can still reach the expected holdings.
        attempt.Finish();
        ASSERT_EQ(WhatThePlayerHas(), expected);
    }
    fmt::print("{} trials\n", soak.length);
}

INSTANTIATE_TEST_SUITE_P(Of, InterruptedClaims, testing::ValuesIn(kClaims), testing::PrintToStringParamName());

}  // namespace
}  // namespace journeys
