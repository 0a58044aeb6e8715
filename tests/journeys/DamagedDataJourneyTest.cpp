#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "app/embedded_server/EmbeddedLink.h"
#include "app/game/GameLog.h"
#include "engine/core/QuitSignals.h"
#include "fight/cards/CompleteCardState.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/Storage.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "protocol/backend/EconomyCalls.h"
#include "store/screen/StoreSceneModel.h"
#include "support/BackendTap.h"
#include "support/Driver.h"
#include "support/FileRights.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
    {"deleted", [](const fs::path& file) { fs::remove(file); }},
    {"emptied", [](const fs::path& file) { Overwrite(file, ""); }},
    {"cut to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"zeroed", [](const fs::path& file) { Overwrite(file, std::string(fs::file_size(file), '\0')); }},
    {"bit-flipped",
     [](const fs::path& file) {
         std::string bytes = Bytes(file);
         bytes[bytes.size() / 2] ^= 0x01;  // A digit stays a digit: an identity changes without looking damaged.
         Overwrite(file, bytes);
     }},
    {"garbage", [](const fs::path& file) { Overwrite(file, "\x8f\x01 not what was here {\"\xff"); }},
    {"a folder in its place",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
     }},
};

/// What a player would miss.
struct Standing {
    std::string playerId;
    std::string name;
    int coins = 0;
    std::vector<std::string> students;

    static Standing Now() {
        return {PlayFabManager::Instance()->PlayerID(), PlayFabManager::Instance()->DisplayName(),
                PlayerProfile::Instance()->SoftCurrency(), VZProfile::Instance()->GetAllStaffOwned()};
    }
    bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
    *out << standing.playerId << " " << standing.name << " " << standing.coins << " coins, "
         << testing::PrintToString(standing.students);
}

/// A veteran who has taken on a student since the start, and whose game has uploaded it: what a later start must keep.
Standing PlayAndUpload(support::Driver& game) {
    support::StartAsVeteran(game, "keeper");
    VZProfile::Instance()->UpdateStaffOwned("Rook");
    SaveDataManager::Instance()->Flush();
    game.Wait(5);
    return Standing::Now();
}

/// A played game loses one file of its data folder between two starts, in each way in turn.
class DamagedData : public testing::TestWithParam<const char*> {
protected:
    DamagedData() {
        support::StartAsVeteran(game, "keeper");
        PlayerProfile::Instance()->ModifySoftCurrency(40);
        VZProfile::Instance()->UpdateStaffOwned("Rook");
        Upload();
        played = Standing::Now();
    }

    void Upload() {
        SaveDataManager::Instance()->Flush();
        game.Wait(5);
    }

    int ServerCoins() {
        const auto reply = AskBackend(protocol::GetUserInventoryRequest{});
        game.Until(reply.AsWait().isOver, "the inventory");
        return reply.Value().VirtualCurrency.at("SC");
    }

    support::Driver game;
    Standing played;
};

TEST_P(DamagedData, ThePlayerComesBackHomeAsTheyWere) {
    const fs::path file = game.DataFolder() / GetParam();
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(played.coins, 540);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        game.Restart(0, [&] {
            if (fs::is_directory(file)) fs::remove(file);  // What an earlier round set aside came back as a file.
            if (!fs::exists(file)) Overwrite(file, "");
            damage.apply(file);
        });
        support::ReturnHome(game);
        EXPECT_EQ(Standing::Now(), played);
        Upload();
        EXPECT_EQ(ServerCoins(), 540);
    }
    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
}

/// Damage that comes before the next upload costs nothing either, unless it is the local copy's: that costs what the
/// server had not heard of yet, and never more.
TEST_P(DamagedData, RightAfterAChangeOnlyTheLocalCopyCostsWhatWasNotUploaded) {
    const fs::path file = game.DataFolder() / GetParam();
    const bool isLocalCopy = file.filename() == "preferences.json";
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        PlayerProfile::Instance()->ModifySoftCurrency(10);
        VZProfile::Instance()->UpdateStaffOwned("Wren");
        game.Step();
        const Standing changed = Standing::Now();
        game.Restart(0, [&] {
            if (fs::is_directory(file)) fs::remove(file);
            if (!fs::exists(file)) Overwrite(file, "");
            damage.apply(file);
        });
        support::ReturnHome(game);
        EXPECT_EQ(Standing::Now(), isLocalCopy ? played : changed);
        Upload();
        played = Standing::Now();
        EXPECT_EQ(ServerCoins(), played.coins);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedData,
                         testing::Values("server.db", "device-id", "device.json", "preferences.json", "analytics.jsonl",
                                         "lock"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

/// One bit of preferences.json changes, and the file is still valid JSON.
class FlippedBit : public DamagedData {
protected:
    static void Flip(const fs::path& file, std::string_view near, std::size_t offset) {
        std::string bytes = Bytes(file);
        const auto at = bytes.find(near);
        ASSERT_NE(at, std::string::npos) << near;
        bytes[at + offset] ^= 0x01;
        Overwrite(file, bytes);
        ASSERT_NO_THROW(protocol::ParseJson(bytes));
    }

    /// As the game wrote it before the file had a check.
    static void DropTheCheck(const fs::path& file) {
        Overwrite(file, protocol::DumpJson(protocol::ParseJson(Bytes(file)).at("entries")));
    }
};

TEST_F(FlippedBit, InAKeyOrAValueGivesNoDefaultOnEitherSide) {
    const fs::path file = game.DataFolder() / "preferences.json";
    const struct {
        const char* where;
        bool checked;
        std::string_view near;
        std::size_t offset;
    } flips[] = {
        {"a key", true, "_ownedStaff", 6},
        {"a value", true, R"(Currencies\":[)", 14},
        {"a key of a file without a check", false, "_ownedStaff", 6},
    };
    for (const auto& [where, checked, near, offset] : flips) {
        SCOPED_TRACE(where);
        game.Restart(0, [&] {
            if (!checked) DropTheCheck(file);
            Flip(file, near, offset);
        });
        support::ReturnHome(game);
        EXPECT_EQ(Standing::Now(), played);
        EXPECT_EQ(fs::exists(file.string() + ".damaged-1"), checked);
        fs::remove(file.string() + ".damaged-1");
        Upload();
    }
    EXPECT_EQ(game.Log().CountLogged("lacks Profile.VZProfile._ownedStaff"), 1);

    game.Restart(0, [&] { fs::remove(file); });  // What the server holds is the game as it was.
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
}

/// Two files lost at once are more than the game can mend, and it says what it could not find.
TEST(TwoFilesLost, TheGameSaysWhatItCouldNotFind) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        const char* notice;
        bool progressKept;
    } cases[] = {
        {"the embedded database and the local copy", {"server.db", "preferences.json"}, "Save.NotFound", false},
        {"the device identity and its copy", {"device-id", "device.json"}, "Save.NewAccount", true},
    };
    for (const auto& [what, files, notice, progressKept] : cases) {
        SCOPED_TRACE(what);
        support::Driver game;
        const Standing played = PlayAndUpload(game);

        game.Restart(0, [&] {
            for (const std::string& file : files) fs::remove(game.DataFolder() / file);
        });
        const auto answerUntilTheNotice = [&] {
            if (game.CanTap("confirmAge")) {
                for (const char* control : {"day", "day.1", "month", "month.1", "year", "year.30", "confirmAge"}) {
                    game.Tap(control);
                }
            }
            for (const char* control : {"acceptPrivacy", "permissionAllow"}) {
                if (game.CanTap(control)) game.Tap(control);
            }
            return game.HasScene("NotificationPopUp");
        };
        game.Until(answerUntilTheNotice, "the notice");
        game.Wait(1);
        EXPECT_TRUE(game.Shows(tools::Text(notice)));
        game.Tap("ok");
        support::PassFirstScreens(game);
        const Standing now = Standing::Now();
        EXPECT_NE(now.playerId, played.playerId);
        EXPECT_EQ(now.name, PlayFabManager::c_NonLoggedPlayerName());
        EXPECT_EQ(now.students == played.students, progressKept);
        EXPECT_EQ(game.Log().CountLogged("the local copy goes back to it"), progressKept ? 1 : 0);
    }
}

/// device.json comes from another install, whose identity is as valid as the device's own, but which the server here
/// has never seen.
TEST(AnotherInstallsDeviceFile, LeavesThePlayerTheAccountThatTheServerKnows) {
    std::string othersDeviceFile;
    {
        support::Driver other;
        support::StartAsVeteran(other, "stranger");
        other.Quit();
        othersDeviceFile = Bytes(other.DataFolder() / "device.json");
    }
    support::Driver game;
    const Standing played = PlayAndUpload(game);
    const fs::path identity = game.DataFolder() / "device-id";
    const std::string secret = Bytes(identity);

    game.Restart(0, [&] { Overwrite(game.DataFolder() / "device.json", othersDeviceFile); });
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_EQ(Bytes(identity), secret);
    EXPECT_EQ(game.Log().CountLogged("the other was set aside as " + identity.string() + ".other-1"), 1);
    EXPECT_NE(Bytes(identity.string() + ".other-1"), secret);

    game.Restart();  // The copy agrees with the file again.
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_FALSE(fs::exists(identity.string() + ".other-2"));
}

/// The embedded database comes back as its main file was before its write-ahead log, which held the newest commits:
/// the log was deleted or damaged after a kill.
class LostWriteAheadLog : public testing::Test {
protected:
    LostWriteAheadLog() { support::StartAsVeteran(game, "keeper"); }

    void Upload() {
        SaveDataManager::Instance()->Flush();
        game.Wait(5);
    }

    /// What the main file holds while the log holds what follows.
    void KeepTheMainFile(double secondsAway = 0) {
        game.Restart(secondsAway, [&] { fs::copy_file(Database(), Database().string() + ".main"); });
        support::ReturnHome(game);
    }

    void LoseTheLog() {
        game.Restart(0, [&] {
            fs::rename(Database().string() + ".main", Database());
            for (const char* companion : {"-wal", "-shm"}) fs::remove(Database().string() + companion);
        });
        // A purchase that a kill left ungranted is offered first.
        game.Until([&] { return game.CanTap("play") || game.CanTap("ok"); }, "the start");
        if (game.CanTap("ok")) {
            game.Tap("ok");
            support::FinishReveals(game);
        }
        support::ReturnHome(game);
    }

    fs::path Database() const { return game.DataFolder() / "server.db"; }

    void OpenOnTheOffer(const std::string& id) {
        store::StoreSceneModel model;
        model.openOnCategory = store::StoreCategories::Offer;
        tools::OpenPopup(tools::SceneIdentifier::StoreScreen, model);
        game.UntilScene("StoreScreen");
        for (int swipes = 0; swipes < 4 && !game.CanTap("buy." + id); ++swipes) {
            game.Drag({1700, 500}, {1000, 500}, 1);
            game.Wait(1);
        }
        game.Tap("buy." + id);
    }

    void Buy(const std::string& id) {
        OpenOnTheOffer(id);
        game.Tap("confirm." + id);
        support::FinishReveals(game);
        support::CloseAllPopups(game);
    }

    /// Buys, and holds the answer of `call` and of all that follows, as a kill would leave them.
    void BuyUntil(support::BackendTap& tap, const std::string& call, const std::string& id) {
        OpenOnTheOffer(id);
        tap.Hold(call);
        game.Tap("confirm." + id);
        game.Until([&] { return !tap.Sent(call).empty(); }, call);
        game.Step(2);
    }

    static int CopiesOf(const std::string& card) {
        int copies = 0;
        for (const auto& [cardClass, state] : VZProfile::Instance()->OwnedCards().at(card)) {
            copies += state->cardDuplicates;
        }
        return copies;
    }

    int ServerCoins() {
        const auto reply = AskBackend(protocol::GetUserInventoryRequest{});
        game.Until(reply.AsWait().isOver, "the inventory");
        return reply.Value().VirtualCurrency.at("SC");
    }

    support::Driver game;
};

TEST_F(LostWriteAheadLog, NeitherRollsTheWalletBackNorMakesAPurchaseFree) {
    KeepTheMainFile();
    PlayerProfile::Instance()->ModifySoftCurrency(150);
    Upload();
    const int jabs = CopiesOf("Jab");
    Buy("offer.drills.punch");
    Upload();
    const Standing played = Standing::Now();
    ASSERT_EQ(played.coins, 500 + 150 - 240);
    ASSERT_EQ(CopiesOf("Jab"), jabs + 3);

    LoseTheLog();
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_EQ(CopiesOf("Jab"), jabs + 3);
    EXPECT_EQ(game.Log().CountLogged("the local copy goes back to it"), 1);
    Upload();
    EXPECT_EQ(ServerCoins(), played.coins);

    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_EQ(game.Log().CountLogged("the local copy goes back to it"), 1);  // The server holds all it says again.
}

/// The game is killed after the backend has taken a purchase's price, before the wallet has read the balance again:
/// the local copy that the server is given back pays for what it holds or will be granted.
TEST_F(LostWriteAheadLog, AKillBeforeTheBalanceIsReadAgainMakesNoPurchaseFree) {
    const struct {
        const char* killed;
        const char* heldCall;
    } kills[] = {
        {"before the item is consumed", "ConsumeItem"},
        {"before the balance is read again", "GetUserInventory"},
    };
    for (const auto& [killed, heldCall] : kills) {
        SCOPED_TRACE(killed);
        KeepTheMainFile();
        const int coins = PlayerProfile::Instance()->SoftCurrency();
        const int jabs = CopiesOf("Jab");
        support::BackendTap tap;
        tap.Attach();
        BuyUntil(tap, heldCall, "offer.drills.punch");

        LoseTheLog();
        EXPECT_EQ(CopiesOf("Jab"), jabs + 3);
        EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency(), coins - 240);
        Upload();
        EXPECT_EQ(ServerCoins(), coins - 240);
    }
}

/// One copy of the saved game was stamped by a clock a day ahead of the one that went on playing, as after a clock set
/// back, a wrong time zone or a folder copied between machines; on one clock, by the same. The copy that has seen
/// fewer of the server's changes is the older, whatever its stamp.
class ClocksThatDisagree : public LostWriteAheadLog, public testing::WithParamInterface<int> {
protected:
    double DaysAhead() const { return GetParam() * 86400.0; }
};

TEST_P(ClocksThatDisagree, LetALostWriteAheadLogRollNoPurchaseBack) {
    const int jabs = CopiesOf("Jab");
    game.Restart(DaysAhead());
    support::ReturnHome(game);
    Buy("offer.drills.punch");
    Upload();
    KeepTheMainFile(-DaysAhead());
    Buy("offer.drills.punch");
    Upload();
    const Standing played = Standing::Now();
    ASSERT_EQ(played.coins, 500 - 2 * 240);

    LoseTheLog();
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_EQ(CopiesOf("Jab"), jabs + 6);
    EXPECT_EQ(game.Log().CountLogged("the local copy goes back to it"), 1);
    Upload();
    EXPECT_EQ(ServerCoins(), played.coins);
}

/// The local copy is put back as it was, as from a backup: the server's copy has seen the purchase since.
TEST_P(ClocksThatDisagree, LetNoOlderLocalCopyPutBackHideAPurchase) {
    const int jabs = CopiesOf("Jab");
    const fs::path local = game.DataFolder() / "preferences.json";
    game.Restart(DaysAhead());
    support::ReturnHome(game);
    Upload();
    game.Restart(-DaysAhead(), [&] { fs::copy_file(local, local.string() + ".backup"); });
    support::ReturnHome(game);
    Buy("offer.drills.punch");
    Upload();
    const Standing played = Standing::Now();

    game.Restart(0, [&] { fs::rename(local.string() + ".backup", local); });
    support::ReturnHome(game);
    EXPECT_EQ(Standing::Now(), played);
    EXPECT_EQ(CopiesOf("Jab"), jabs + 3);
}

INSTANTIATE_TEST_SUITE_P(OnOneClockAndOnTwo, ClocksThatDisagree, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "OneClock" : "OneADayAhead"; });

/// A crash leaves its lock behind, here or on the machine that the folder was copied from; the next start finds the
/// player as they were.
TEST_F(DamagedData, ALockLeftByACrashKeepsNobodyOut) {
    using Holder = platform::DataFolderLock::Holder;
    const Holder here = Holder::OfThisGame();
    const auto now = here.refreshed;
    const std::string whole = Holder{4'194'305, here.host, here.machine, now}.Text();  // No process has that id.
    std::string flipped = whole;
    flipped[flipped.find("host ") + 5] ^= 0x20;
    const std::pair<const char*, std::string> locks[] = {
        {"its holder gone", whole},
        {"on another host, long silent", Holder{77, "far-away", "0123456789abcdef", now - 6 * 60}.Text()},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"with a flipped byte", flipped},
    };
    for (const auto& [left, text] : locks) {
        SCOPED_TRACE(left);
        game.Restart(0, [&] { Overwrite(game.DataFolder() / "lock", text); });
        support::ReturnHome(game);
        EXPECT_EQ(Standing::Now(), played);
    }
}

/// What stands in the place of one of the data folder's files, the embedded database's side files among them, after a
/// quit in order, and cannot be opened: it is set aside as any damaged file is, and the player comes back as they were.
class AFileThatCannotBeOpened : public DamagedData {
protected:
    struct Way {
        const char* name;
        void (*apply)(const fs::path& file, const fs::path& elsewhere);
    };

    void ComesBackAsItWas(const Way& way) {
        const fs::path elsewhere = fs::path(_elsewhere.path().toStdString()) / "theirs";
        Overwrite(elsewhere, "another folder's file");
        for (const char* name : {"server.db", "server.db-wal", "server.db-shm", "lock", "preferences.json",
                                 "device.json", "analytics.jsonl"}) {
            SCOPED_TRACE(name);
            const fs::path file = game.DataFolder() / name;
            const std::string setAside = file.string() + " could not be used";
            const int before = game.Log().CountLogged(setAside);
            game.Quit();
            const support::FileRightsHeld rights;  // Some files are opened only once they are needed.
            game.Restart(0, [&] {
                if (!fs::exists(fs::symlink_status(file))) Overwrite(file, "");
                way.apply(file, elsewhere);
            });
            support::ReturnHome(game);
            EXPECT_EQ(Standing::Now(), played);
            Upload();
            EXPECT_EQ(ServerCoins(), 540);
            EXPECT_EQ(game.Log().CountLogged(setAside), before + 1);
            EXPECT_EQ(Bytes(elsewhere), "another folder's file");
            EXPECT_FALSE(fs::exists(elsewhere.string() + "-wal"));
        }
    }

    QTemporaryDir _elsewhere;
};

TEST_F(AFileThatCannotBeOpened, InPlaceOfAFileOrALinkIsSetAside) {
    const Way ways[] = {
        {"a folder",
         [](const fs::path& file, const fs::path&) {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"a link that leads nowhere",
         [](const fs::path& file, const fs::path& elsewhere) {
             fs::remove(file);
             fs::create_symlink(elsewhere.string() + "-gone", file);
         }},
        {"a link to another folder's file",
         [](const fs::path& file, const fs::path& elsewhere) {
             fs::remove(file);
             fs::create_symlink(elsewhere, file);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ComesBackAsItWas(way);
    }
}

TEST_F(AFileThatCannotBeOpened, ThatNobodyMayReadIsSetAside) {
    {
        const support::FileRightsHeld rights;
        if (const std::string why = support::FileRightsHeld::WhyNotHeld(game.DataFolder()); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
    ComesBackAsItWas(
        {"unreadable", [](const fs::path& file, const fs::path&) { fs::permissions(file, fs::perms::none); }});
}

/// SQLite writes its side files in place: one that is another of the folder's files under a second name, by a link of
/// either kind, is set aside, and what it leads to is left as it was.
TEST_F(AFileThatCannotBeOpened, ADatabaseSideFileThatIsAnotherFileIsSetAside) {
    const fs::path other = game.DataFolder() / "notes.txt";
    const Way ways[] = {
        {"a link", [](const fs::path& file, const fs::path& target) { fs::create_symlink(target.filename(), file); }},
        {"a second name", [](const fs::path& file, const fs::path& target) { fs::create_hard_link(target, file); }},
    };
    for (const char* name : {"server.db-wal", "server.db-shm"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(fmt::format("{} as {}", name, way.name));
            const fs::path file = game.DataFolder() / name;
            const std::string setAside = file.string() + " could not be used";
            const int before = game.Log().CountLogged(setAside);
            game.Quit();
            game.Restart(0, [&] {
                Overwrite(other, "the player's own notes");
                fs::remove(file);
                way.apply(file, other);
            });
            support::ReturnHome(game);
            EXPECT_EQ(Standing::Now(), played);
            EXPECT_EQ(game.Log().CountLogged(setAside), before + 1);
            EXPECT_EQ(Bytes(other), "the player's own notes");
        }
    }
}

/// The last stretch of play, saved on this device but not yet uploaded, reaches the server when the game is closed or
/// told to end, so that losing the local save costs nothing; and the game leaves its folder as a next one needs it.
TEST(QuittingInOrder, PutsTheLastChangesOnTheServerAndLetsTheDataFolderGo) {
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal == 0 ? "the window closed" : strsignal(signal));
        support::Driver game;
        support::StartAsVeteran(game, "leaver");
        PlayerProfile::Instance()->ModifySoftCurrency(40);
        VZProfile::Instance()->UpdateStaffOwned("Rook");
        game.Step();
        const Standing played = Standing::Now();
        if (signal == 0) {
            game.Quit();
        } else {
            const engine::QuitSignals handlers;
            std::raise(signal);
            game.UntilEnded();
        }
        EXPECT_FALSE(fs::exists(game.DataFolder() / "lock"));
        EXPECT_FALSE(fs::exists(game.DataFolder() / "server.db-wal") &&
                     fs::file_size(game.DataFolder() / "server.db-wal") > 0);

        game.Restart(0, [&] { fs::remove(game.DataFolder() / "preferences.json"); });
        support::ReturnHome(game);
        EXPECT_EQ(Standing::Now(), played);
    }
}

/// The device fills up as the player plays: the game says so plainly, leaves no half-written drafts, and lets the
/// player play on or quit; a lost connection meanwhile never claims that the progress is safe.
TEST(AFullDevice, IsToldPlainlyAndThePlayerMayPlayOnOrQuit) {
    support::Driver game;
    support::StartAsVeteran(game, "hoarder");
    game.AllowError("Could not write");
    game.AllowError("Upload Error");
    platform::Storage::SimulateFull(true);
    PlayerProfile::Instance()->ModifySoftCurrency(40);
    game.Step();
    game.Find("playOn");
    EXPECT_TRUE(game.Shows("Your device is full"));
    EXPECT_TRUE(game.CanTap("quitGame"));
    EXPECT_FALSE(fs::exists(game.DataFolder() / "preferences.json.new"));
    EXPECT_GE(game.Log().CountLogged("No space left on device"), 1);
    EXPECT_EQ(game.Log().CountLogged("Unknown error"), 0);

    // The server, on this device, is lost too: the pop-up goes on saying what holds.
    app::EmbeddedLink::Instance().SetReachable(false);
    SaveDataManager::Instance()->Flush();
    game.Wait(5);
    EXPECT_TRUE(game.Shows("Your device is full"));
    EXPECT_FALSE(game.Shows("safe"));
    game.Tap("playOn");
    game.UntilGone("DisconnectPopUp");
    SaveDataManager::Instance()->Flush();  // Told once, the player is left to play while the device stays full.
    game.Wait(5);
    EXPECT_FALSE(game.HasScene("DisconnectPopUp"));

    app::EmbeddedLink::Instance().SetReachable(true);
    platform::Storage::SimulateFull(false);
    PlayerProfile::Instance()->ModifySoftCurrency(1);
    game.Step(2);
    EXPECT_FALSE(platform::Storage::IsFull());
    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency(), 541);
}

/// While on, every write of a file fails as on a full device, SQLite's own writes among them.
void FillTheDevice(bool full) {
    static std::map<std::string, sqlite3_syscall_ptr> originals;
    static const auto refuse = [] {
        errno = ENOSPC;
        return -1;
    };
    static const std::map<std::string, sqlite3_syscall_ptr> refusals = {
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t) -> ssize_t { return refuse(); })},
        {"pwrite",
         reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t, off_t) -> ssize_t { return refuse(); })},
        {"pwrite64",
         reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t, off64_t) -> ssize_t { return refuse(); })},
        {"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, off_t) { return refuse(); })},
        {"fallocate", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, off_t, off_t) { return refuse(); })},
    };
    sqlite3_vfs* unix = sqlite3_vfs_find(nullptr);
    for (const auto& [name, refusal] : refusals) {
        if (!originals.contains(name)) originals[name] = unix->xGetSystemCall(unix, name.c_str());
        if (originals[name]) unix->xSetSystemCall(unix, name.c_str(), full ? refusal : originals[name]);
    }
    platform::Storage::SimulateFull(full);
}

/// Every file of the data folder but the lock, which goes with the game that holds it, and a digest of its bytes.
std::map<std::string, std::string> SavedFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "lock") continue;
        const std::string bytes = entry.is_regular_file() ? Bytes(entry.path()) : "";
        files[name] = entry.is_regular_file()
                          ? fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>()(bytes))
                          : "not a file";
    }
    return files;
}

/// The device is full before the game starts, and SQLite cannot even open the embedded database: the game says so,
/// and not that the disk failed, at every start while the device stays full; it changes nothing, and everything
/// saved is there once the device has room.
TEST(AFullDevice, AtTheStartIsToldPlainlyAndLosesNothing) {
    support::Driver game;
    support::StartAsVeteran(game, "hoarder");
    PlayerProfile::Instance()->ModifySoftCurrency(40);
    game.Step(2);
    const int coins = PlayerProfile::Instance()->SoftCurrency();
    game.Quit();
    std::map<std::string, std::string> saved;
    const auto fill = [&] {
        saved = SavedFiles(game.DataFolder());
        FillTheDevice(true);
    };

    game.AllowError("Could not write");
    for (const char* start : {"the first start", "a start while it is still full"}) {
        SCOPED_TRACE(start);
        EXPECT_THAT([&] { game.Restart(0, saved.empty() ? fill : std::function<void()>()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr(game.DataFolder().string() + " is full, so the game cannot start"),
                        testing::Not(testing::HasSubstr("I/O")))));
        EXPECT_EQ(SavedFiles(game.DataFolder()), saved);
    }

    game.Restart(0, [] { FillTheDevice(false); });
    support::ReturnHome(game);
    EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency(), coins);
}

TEST(AFolderThatRefusesWrites, IsNeverCalledSafeWhileTheServerIsLost) {
    for (const int refusal : {EROFS, EACCES, EIO}) {
        SCOPED_TRACE(std::strerror(refusal));
        support::Driver game;
        support::StartAsVeteran(game, "readonly");
        game.AllowError("Could not write");
        game.AllowError("Upload Error");
        app::EmbeddedLink::Instance().SetReachable(false);
        PlayerProfile::Instance()->ModifySoftCurrency(40);
        SaveDataManager::Instance()->Flush();
        game.Find("reconnect");
        EXPECT_TRUE(game.Shows("safe on this device"));

        platform::Storage::SimulateWriteError(refusal);
        PlayerProfile::Instance()->ModifySoftCurrency(1);
        game.Step(2);
        EXPECT_FALSE(game.Shows("safe"));
        EXPECT_TRUE(game.Shows("cannot save your progress on this device"));
        EXPECT_FALSE(game.Shows("Your device is full"));
        EXPECT_TRUE(game.CanTap("reconnect"));

        platform::Storage::SimulateWriteError(0);  // One write that goes through is enough to say so again.
        PlayerProfile::Instance()->ModifySoftCurrency(1);
        game.Step(2);
        EXPECT_TRUE(game.Shows("safe on this device"));
    }
}

TEST(AnUnusableLog, IsSetAsideAndTheGameKeepsANewOne) {
    const struct {
        const char* what;
        const char* damaged;
        void (*apply)(const fs::path& logs);
    } cases[] = {
        {"a file in the place of the logs folder", "logs", [](const fs::path& logs) { Overwrite(logs, "x"); }},
        {"a folder in the place of the log", "logs/game.log",
         [](const fs::path& logs) { fs::create_directories(logs / "game.log"); }},
    };
    for (const auto& [what, damaged, apply] : cases) {
        SCOPED_TRACE(what);
        support::Driver game({.start = false});
        const fs::path data = game.DataFolder();
        apply(data / "logs");
        const auto log = app::OpenGameLog(data);
        ASSERT_TRUE(log);
        log->log({"game", spdlog::level::info, "still here"});
        log->flush();
        EXPECT_TRUE(fs::exists(data / (std::string(damaged) + ".damaged-1")));
        EXPECT_THAT(Bytes(data / "logs/game.log"),
                    testing::AllOf(testing::HasSubstr("set aside"), testing::HasSubstr("still here")));
    }
}

}  // namespace
}  // namespace player
