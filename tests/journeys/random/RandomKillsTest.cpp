#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "journeys/random/BadNetwork.h"
#include "journeys/random/Ledger.h"
#include "journeys/random/Monkey.h"
#include "journeys/random/RichVeteran.h"
#include "journeys/random/Soak.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "support/Veteran.h"

namespace journeys {
namespace {

using support::DriverError;
using SavedGame = std::map<std::string, protocol::Json>;

/// What a load is meant to change, and the wallet, which the ledger answers for.
const std::set<std::string> kSettledByALoad = {"_playerName",   "_fightsForRatingCounter", "_datesIapsPurchased",
                                               "_playerWallet", "_currencyPush",           "LastEnergyUpdateByTime"};

/// Every saved field as the running game holds it, whether or not anybody has asked for it to be written.
SavedGame GameInMemory() {
    player::VZProfile::Instance()->PublicProfile();  // Its defaults are filled in on first use.
    SavedGame fields;
    for (const player::SaveOwner* owner : player::SaveOwner::LiveOwners()) {
        for (const auto& field : owner->SavedFields()) {
            if (!kSettledByALoad.contains(field.name)) fields[field.DictionaryKey] = field.get();
        }
    }
    return fields;
}

/// The monkey plays on a network that comes and goes. After each kill the game must load what it held at that frame.
class RandomKills : public testing::Test {
protected:
    void Play(int actions) {
        BadNetwork::AllowComplaints(game);
        monkey.actionsPerRestart = 60;
        monkey.restart = [this](double secondsAway) { KillAndCompare(secondsAway); };
        ledger.emplace();
        try {
            KillAndCompare(0);
            for (int action = 0; action < actions * soak.length; ++action) {
                if (dice.OneIn(40)) network->SetAnyBadWeather();
                if (dice.OneIn(25)) network->Set(Weather::Fine);
                monkey.Act();
            }
            KillAndCompare(0);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\nSeed " << soak.seed << ", after:\n" << monkey.Trail();
        }
        fmt::print("{} kills, {}\n", kills, monkey.Summary());
    }

    void KillAndCompare(double secondsAway) {
        const SavedGame held = GameInMemory();
        Kill(secondsAway);
        if (dice.OneIn(3)) DisturbTheStartUp();
        game.Until([this] { return loaded.has_value(); }, "the saved game to load");

        const protocol::Json lost = protocol::Json::diff(*loaded, held);
        if (!lost.empty()) throw DriverError("The kill lost: " + protocol::DumpJson(lost));
        if (Ledger::Wallet() != ledger->Booked()) {
            throw DriverError(fmt::format("The wallet holds {}, not {}", Ledger::Wallet(), ledger->Booked()));
        }
    }

    void Kill(double secondsAway) {
        ++kills;
        game.Restart(secondsAway);
        app::EmbeddedLink& server = app::EmbeddedLink::Instance();
        ledger->WatchServer();
        network = &BadNetwork::Attach(server, dice);
        loaded.reset();
        game.Until([] { return player::SaveDataManager::Existing() != nullptr; }, "the services");
        player::SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(network, [this] {
            loaded = GameInMemory();
            ledger->WatchGame();
        });
    }

    /// A new player's first start is killed at random frames while its screens are answered and the new account's
    /// first saved game is made, on a network that may turn bad meanwhile. Play goes on from its end.
    void KillDuringTheFirstStart() {
        BadNetwork::AllowComplaints(game);
        ledger.emplace();
        for (int kill = 1 + dice.Below(3); kill > 0; --kill) {
            const int turn = dice.Below(60);
            for (int frame = dice.Below(120); frame > 0 && !support::AnswerFirstScreens(game); --frame) {
                if (network && frame == turn) network->SetAnyBadWeather();
                game.Step();
            }
            Kill(0);
        }
        network->Set(Weather::Fine);
        support::PassFirstScreens(game);
    }

    /// The network turns bad at some frame of the start-up, and the game is killed again unless it loads all the same.
    void DisturbTheStartUp() {
        const int turn = dice.Below(40);
        const int end = turn + dice.Below(600);
        for (int frame = 0; frame < end && !loaded; ++frame) {
            if (frame == turn) network->SetAnyBadWeather();
            game.Step();
        }
        if (!loaded) Kill(0);
    }

    Soak soak;
    Dice dice{~soak.seed};
    std::optional<Ledger> ledger;
    support::Driver game{{.seed = soak.seed * 1000}};
    Monkey monkey{game, soak.seed};
    BadNetwork* network = nullptr;
    std::optional<SavedGame> loaded;
    int kills = 0;
};

TEST_F(RandomKills, ANewPlayerKeepsEverything) {
    KillDuringTheFirstStart();
    Play(300);
}

TEST_F(RandomKills, ARichVeteranKeepsEverything) {
    StartAsRichVeteran(game);
    Play(300);
}

}  // namespace
}  // namespace journeys
