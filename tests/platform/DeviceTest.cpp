/*
 * Checks what the device layer keeps on disk and how it recovers when that is damaged, held by
 * another game or cannot be written, along with link filtering and the permission dialog. The
 * driver runs a game on a data folder: stepping it ends a frame, and restarting it makes the next
 * game read what the last one left. Tests damage files directly or open a second object on the
 * same path, then look at the values, the log and the files. A file that is set aside keeps its
 * name with ".damaged-1" added, which is how the tests find it.
 */
#include <QTemporaryDir>
#include <fstream>
#include <gmock/gmock.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/Device.h"
#include "platform/device/Permissions.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "protocol/json/Json.h"
#include "support/Driver.h"
#include "support/FileRights.h"

namespace platform {
namespace {

struct TheDevice : testing::Test {
    support::Driver game{{.start = false}};
};

TEST_F(TheDevice, ClearingThePreferencesKeepsItsIdentityAndItsOwnEntries) {
    Device::Instance().RecoverIdentity();
    const std::string identity = Device::Instance().UniqueIdentifier();
    Preferences::Instance().SetInt("old", 1);
    Preferences::OfDevice().SetString("language", "en");
    // This clears the game's preferences but not those of the device. "new" is set after it in the
    // same frame, so it must survive while "old" does not.
    Preferences::Instance().DeleteAll();
    Preferences::Instance().SetInt("new", -2);
    game.Step();
    game.Restart();

    Device::Instance().RecoverIdentity();
    EXPECT_EQ(Device::Instance().UniqueIdentifier(), identity);
    EXPECT_EQ(Preferences::OfDevice().GetString("language"), "en");
    EXPECT_FALSE(Preferences::Instance().HasKey("old"));
    EXPECT_EQ(Preferences::Instance().GetInt("new"), -2);
}

/// A copy that still reads as a secret, in a device file written before it had a check of its own, as an older game
/// wrote it.
TEST_F(TheDevice, NeverTakesACopyOfItsSecretThatWasChangedOnDisk) {
    Device::Instance().RecoverIdentity();
    std::string copy = Preferences::OfDevice().GetString("deviceSecret");
    // The digit to change must lie before the colon, or the test would alter another part of the
    // copy than the one it means to.
    const std::size_t digit = copy.find_first_of("0123456789");
    ASSERT_LT(digit, copy.find(':'));
    // The digit is replaced by another digit, 4 by 5 or 9 by 0, so the copy keeps its form and
    // cannot be refused for a stray character.
    copy[digit] = copy[digit] == '9' ? '0' : static_cast<char>(copy[digit] + 1);
    game.Restart(0, [&] {
        // With the identity file gone, the changed copy in device.json is all that the next game
        // could recover from. A new identity therefore shows that the copy was refused.
        std::filesystem::remove(game.DataFolder() / "device-id");
        std::ofstream(game.DataFolder() / "device.json") << protocol::DumpJson({{"deviceSecret", copy}});
    });

    Device::Instance().RecoverIdentity();
    EXPECT_TRUE(Device::Instance().IsIdentityNew());
    EXPECT_NE(Preferences::OfDevice().GetString("deviceSecret"), copy);
}

/// A link out of the folder in the place of the identity is never read through, even to a valid one: it is set aside,
/// and the identity comes back from its copy.
TEST_F(TheDevice, ReadsNoIdentityThroughALinkOutOfItsFolder) {
    Device::Instance().RecoverIdentity();
    const std::string identity = Device::Instance().UniqueIdentifier();
    const QTemporaryDir elsewhere;
    const std::filesystem::path outside = elsewhere.filePath("device-id").toStdString();
    const std::filesystem::path file = game.DataFolder() / "device-id";
    game.Restart(0, [&] {
        // The link leads to the real identity, still valid, so if it is set aside that is because
        // it is a link and not because of its contents.
        std::filesystem::rename(file, outside);
        std::filesystem::create_symlink(outside, file);
    });

    Device::Instance().RecoverIdentity();
    EXPECT_EQ(Device::Instance().UniqueIdentifier(), identity);
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    // is_symlink looks at the link itself, so this shows that the link was moved as it was, and
    // not a copy of the file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".damaged-1"));
}

TEST_F(TheDevice, DamagedPreferencesAreSetAsideAndReported) {
    std::ofstream(game.DataFolder() / "preferences.json") << R"({"half":)";
    Preferences::Instance().SetInt("fresh", 1);
    game.Step();
    std::string kept;
    // Reading with >> stops at white space. The damaged text has none, so the whole of it is
    // compared.
    std::ifstream(game.DataFolder() / "preferences.json.damaged-1") >> kept;
    EXPECT_EQ(kept, R"({"half":)");
    EXPECT_EQ(game.Log().CountLogged("damaged"), 1);
}

TEST_F(TheDevice, APreferencesFileThatStillParsesIsFoundDamagedByItsCheck) {
    Preferences::Instance().SetString("Profile.VZProfile._ownedStaff", R"(["Rook"])");
    Preferences::Instance().Flush();
    const std::filesystem::path file = game.DataFolder() / "preferences.json";
    std::string bytes;
    std::getline(std::ifstream(file), bytes);
    // Each replacement is as long as what it replaces and leaves valid JSON, so parsing alone
    // cannot notice the change. The last row damages the name of the check itself, which must not
    // make the file pass as one without a check.
    const struct {
        const char* what;
        std::string_view from;
        std::string_view to;
    } flips[] = {
        {"a key", "_ownedStaff", "_ownedStafg"}, {"a value", "Rook", "Rool"}, {"the check's name", "check", "chack"}};
    for (const auto& [what, from, to] : flips) {
        SCOPED_TRACE(what);
        std::string flipped = bytes;
        ASSERT_NE(flipped.find(from), std::string::npos);
        flipped.replace(flipped.find(from), from.size(), to);
        std::ofstream(file) << flipped;
        ASSERT_NO_THROW(protocol::ParseJson(flipped));
        const Preferences read(file);
        EXPECT_FALSE(read.HasKey("Profile.VZProfile._ownedStaff"));
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
        // Removed so that the next row's file can be set aside under the same name, and its test
        // cannot be met by this row's leftover.
        std::filesystem::remove(file.string() + ".damaged-1");
    }

    std::ofstream(file) << R"({"Profile.VZProfile._ownedStaff":"[\"Rook\"]"})";  // As written before the check.
    // A file with no check is still read and is not set aside, unlike the one above whose check
    // had its name changed.
    EXPECT_EQ(Preferences(file).GetString("Profile.VZProfile._ownedStaff"), R"(["Rook"])");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(TheDevice, ThePreferencesOnDiskAreThoseOfTheLastFrameThatChangedThem) {
    game.WaitForBackground(false);
    Preferences& preferences = Preferences::Instance();
    // Twenty frames each change the same key. If the write of an earlier frame landed after a
    // later one, the file would hold a smaller number than 20.
    for (int frame = 1; frame <= 20; ++frame) {
        preferences.SetInt("frame", frame);
        game.Step();
    }
    preferences.SetInt("flushed", 1);
    preferences.Flush();
    {
        // A second object reads the file itself, so the values in the memory of the running game
        // cannot hide a missing write.
        const Preferences onDisk(game.DataFolder() / "preferences.json");
        EXPECT_EQ(onDisk.GetInt("frame"), 20);
        EXPECT_EQ(onDisk.GetInt("flushed"), 1);
    }

    // This time nothing calls Flush: the end of the frame and the restart must be enough to bring
    // 21 to disk.
    preferences.SetInt("frame", 21);
    game.Step();
    game.Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("frame"), 21);
}

TEST_F(TheDevice, RefusesASecondGameOnItsDataFolder) {
    // The driver's own game already holds the folder, so a second device in the same process must
    // be refused too.
    EXPECT_THAT([&] { Device({.dataFolder = game.DataFolder()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another game")));
}

// Reads the file byte for byte. One that cannot be opened gives an empty text, not an error.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What a game that ended without letting go of its folder leaves behind.
DataFolderLock::Holder Left(std::int64_t processId, std::string host, std::string machine, int secondsAgo) {
    // The time comes from the same source as a real lock's, so its age is counted on the clock
    // that the device uses. A larger secondsAgo makes the lock older.
    const auto now = DataFolderLock::Holder::OfThisGame().refreshed;
    return {processId, std::move(host), std::move(machine), now - secondsAgo};
}

TEST_F(TheDevice, TakesOverALockThatNoLiveGameHoldsAndSetsADamagedOneAside) {
    const DataFolderLock::Holder here = DataFolderLock::Holder::OfThisGame();
    constexpr std::int64_t kNoProcess = 4'194'305;  // Above the largest process id that Linux gives.
    const int silent = 6 * 60;  // A game that has said nothing for five minutes is taken to be gone.
    // The outcome is the text expected in the log, or in the exception where the folder is
    // refused. For a lock left on this machine the process decides, so even one refreshed just now
    // is taken over when its game is gone. For another host or machine only the age can tell: six
    // minutes is taken over, four minutes is not. The same host name with another machine counts
    // as elsewhere.
    const struct {
        const char* left;
        std::string text;
        const char* outcome;
    } cases[] = {
        {"by a crash here", Left(kNoProcess, here.host, here.machine, 0).Text(), "takes it over"},
        {"by a game here whose process id is now another's", Left(1, here.host, here.machine, 0).Text(),
         "takes it over"},
        {"on another host, long silent", Left(77, "far-away", "0123456789abcdef", silent).Text(), "takes it over"},
        {"by another machine of this name, long silent", Left(77, here.host, "0123456789abcdef", silent).Text(),
         "takes it over"},
        {"on another host, just now", Left(77, "far-away", "0123456789abcdef", 10).Text(), "Another game"},
        {"on another host, four minutes ago", Left(77, "far-away", "0123456789abcdef", 4 * 60).Text(), "Another game"},
        {"cut short", here.Text().substr(0, here.Text().size() / 2), "is damaged"},
        {"with a flipped byte",
         [&] {
             // Flips the lowest bit of the first digit of the process id: a 6, 0x36, becomes a 7,
             // 0x37. The text keeps its form, so the change has to be noticed by other means than
             // parsing.
             std::string text = here.Text();
             text[text.find("pid ") + 4] ^= 0x01;  // A digit stays a digit.
             return text;
         }(),
         "is damaged"},
        {"by an older game", "12345\nvantor-zel\nsomewhere\n", "is damaged"},
    };
    for (const auto& [left, text, outcome] : cases) {
        SCOPED_TRACE(left);
        // Every case has a folder of its own, so no lock or damaged file carries over from the
        // case before.
        const QTemporaryDir folder;
        const std::filesystem::path data = folder.path().toStdString();
        std::ofstream(data / "lock", std::ios::binary) << text;
        if (std::string_view(outcome) == "Another game") {
            EXPECT_THAT([&] { Device({.dataFolder = data}); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(outcome)));
            continue;
        }
        // The log runs on through all the cases and several share an outcome, so one more entry
        // than before is expected, not a total of one.
        const int before = game.Log().CountLogged(outcome);
        {
            // The device lives only to the end of this block. Its destruction must remove the
            // lock, which is checked right after.
            const Device device({.dataFolder = data});
            EXPECT_EQ(game.Log().CountLogged(outcome), before + 1);
            const auto holder = DataFolderLock::Holder::Read(TextOf(data / "lock"));
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->processId, here.processId);
            EXPECT_EQ(std::filesystem::exists(data / "lock.damaged-1"), std::string_view(outcome) == "is damaged");
        }
        EXPECT_FALSE(std::filesystem::exists(data / "lock")) << "let go";
    }
}

TEST_F(TheDevice, ALiveGameKeepsItsFolderHoweverOldItsLockReads) {
    const std::filesystem::path lock = game.DataFolder() / "lock";
    const DataFolderLock::Holder here = DataFolderLock::Holder::OfThisGame();
    // Another host's lock an hour old would be taken over if its text alone decided, as in the
    // cases above. The refusal must come from the game still being alive.
    std::ofstream(lock, std::ios::binary) << Left(here.processId, "far-away", "0123456789abcdef", 3600).Text();
    EXPECT_THAT([&] { Device({.dataFolder = game.DataFolder()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another game")));

    // Refreshed well inside the five minutes after which a game elsewhere would take it, it says again who holds
    // it, and that it is alive.
    game.Wait(2 * 60 + 30);
    const auto holder = DataFolderLock::Holder::Read(TextOf(lock));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->host, here.host);
    // The stamp may be at most one second old, where the text written above was 3600 seconds old.
    // That shows that the running game rewrote it.
    EXPECT_LE(DataFolderLock::Holder::OfThisGame().refreshed - holder->refreshed, 1);
}

/// A game whose lock was set aside, and taken by another game meanwhile, lets go of its own only.
TEST_F(TheDevice, LetsGoOfItsOwnLockAndNeverOfAnotherGames) {
    const QTemporaryDir folder;
    const std::filesystem::path lock = std::filesystem::path(folder.path().toStdString()) / "lock";
    DataFolderLock first(lock);
    // Moving the first lock away frees the name, so the second can be made at the same path while
    // the first still exists.
    std::filesystem::rename(lock, lock.string() + ".damaged-1");
    {
        const DataFolderLock second(lock);
        // Removing whatever now lies at its path would take the second game's lock, so the first
        // must tell its own file from another.
        first.Release();
        EXPECT_TRUE(std::filesystem::exists(lock)) << "the second game's";
    }
    EXPECT_FALSE(std::filesystem::exists(lock));
}

/// A lock that cannot be opened names no live game. It is set aside as a damaged one is; where even that cannot be
/// done, the player is told which file stands in the way.
TEST_F(TheDevice, SetsAsideALockThatItCannotOpenOrNamesIt) {
    const QTemporaryDir folder;
    const std::filesystem::path data = folder.path().toStdString();
    const support::FileRightsHeld rights;
    // The test rests on permission bits being enforced, which they are not for a user such as
    // root. It is then skipped with the reason instead of failing.
    if (const std::string why = support::FileRightsHeld::WhyNotHeld(data); !why.empty()) GTEST_SKIP() << why;
    std::ofstream(data / "lock") << DataFolderLock::Holder::OfThisGame().Text();
    // The file cannot be opened, but renaming it needs rights on the folder only, so it can still
    // be set aside.
    std::filesystem::permissions(data / "lock", std::filesystem::perms::none);
    {
        const Device device({.dataFolder = data});
        EXPECT_TRUE(std::filesystem::exists(data / "lock.damaged-1"));
        EXPECT_TRUE(DataFolderLock::Holder::Read(TextOf(data / "lock")));
    }

    std::filesystem::rename(data / "lock.damaged-1", data / "lock");
    // Without the right to write to the folder, nothing in it can be renamed or created, so
    // setting the lock aside fails as well.
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THAT([&] { Device({.dataFolder = data}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("The lock " + (data / "lock").string() + " cannot be used"),
                                   testing::HasSubstr("Move it away"), testing::Not(testing::HasSubstr("written")))));
    // Given back so that the temporary folder can be deleted with its contents. The check before
    // it does not end the test on failure, so this line is still reached.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

/// A write that fails, for want of room here, leaves the whole file that was there, and no draft.
TEST_F(TheDevice, KeepsTheWholeFileWhenAWriteFails) {
    game.AllowError("Could not write");
    const std::filesystem::path file = game.DataFolder() / "kept.json";
    ASSERT_TRUE(WriteFileAtomically(file, "whole"));
    // The storage is full for the second write only. It is set back before the checks, so nothing
    // later meets a full disk.
    Storage::SimulateFull(true);
    EXPECT_FALSE(WriteFileAtomically(file, "what would replace it"));
    Storage::SimulateFull(false);
    EXPECT_EQ(TextOf(file), "whole");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(TheDevice, OpensOnlyWebMailAndStoreLinks) {
    // A refused link leaves no trace in the list of opened ones, which must hold the mail link
    // alone.
    Device::Instance().OpenUrl("file:///etc/passwd");
    Device::Instance().OpenUrl("mailto:help@example.org");
    EXPECT_THAT(Device::Instance().OpenedUrls(), testing::ElementsAre("mailto:help@example.org"));
}

TEST_F(TheDevice, APermissionRefusedForGoodIsOnlyGrantedInTheSettings) {
    std::vector<PermissionState> answers;
    const auto ask = [&] {
        // The answer comes through a callback, perhaps in a later frame, so answers are collected
        // and compared after a step.
        Permissions::Request(engine::Stage::Root(), [&](auto state) { answers.push_back(state); });
    };
    ask();
    game.Tap("permissionNever");
    // Nothing is tapped after this second request, yet it must be answered: the refusal for good
    // is remembered and no dialog waits for the player.
    ask();
    game.Step();
    EXPECT_THAT(answers, testing::ElementsAre(PermissionState::NeverAsk, PermissionState::NeverAsk));

    Permissions::OpenSettings();
    game.Tap("permissionAllow");
    // The grant is read after a restart, so it has to outlast the game in which it was given.
    game.Restart();
    EXPECT_TRUE(Permissions::IsGranted());
}

}  // namespace
}  // namespace platform
