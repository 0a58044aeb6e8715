
/*
 * These tests check that the saved game survives kills, outages, damaged copies, resets and a
 * server that has lost its data. Progress goes to the local copy at the end of a frame and later,
 * in upload passes, to the server, and a start chooses between the two. Most tests make a known
 * set of changes, break one side or the path between them, restart and expect the same progress
 * again. The last ones use a writer that records its calls and an owner with three fields, to
 * check which fields are written, when and in what order.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "fight/cards/CompleteCardState.h"
#include "platform/device/Preferences.h"
#include "player/LoadedGame.h"
#include "player/save/LocalFileWriter.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "shell/config/GameConfig.h"
#include "tools/connection/DisconnectionHandler.h"

namespace player {
namespace {

using testing::ElementsAre;

// The preferences hold the local copy of the save. This is the instance that the game itself uses,
// so an edit here is what the next start reads.
platform::Preferences& LocalCopy() {
    return platform::Preferences::Instance();
}

// MakeProgress and ExpectTheProgress belong together: the values expected are those that one call
// leaves on a new account.
class SavedGame : public LoadedGame {
protected:
    /// Touches all four upload groups.
    void MakeProgress() {
        // The new account's 500 coins become 623. A second call without a reset in between would
        // give another sum and fail the check.
        Account().ModifySoftCurrency(123);
        Progress().UpdateStaffOwned("Rook");
        Progress().UpdateStat("Medals", 42);
        Progress().AddTrophy("Anvil");
    }

    void ExpectTheProgress() {
        EXPECT_EQ(Account().SoftCurrency(), 623);
        EXPECT_TRUE(Progress().IsStaffOwned("Rook"));
        EXPECT_EQ(Progress().Medals(), 42);
        EXPECT_EQ(Progress().PublicProfile().SelectedTrophy(), "Trophy.Anvil");
    }

    void LoseLocalCopy() {
        // Lets the writes waiting for the end of the frame go out first. Left until after the
        // deletion, they would put part of the copy back.
        game.Step();
        LocalCopy().DeleteAll();
    }

    /// It says that it is the newer by every measure.
    void DamageCloudCopy() {
        Call(protocol::UpdateUserDataRequest{
            {{"PlayerData", "{\"cut off"}, {"TimeStamp", "2099-01-01T00:00:00"}, {"CommitsSeen", "1000000"}}});
    }
};

TEST_F(SavedGame, ANewAccountGetsItsStartingContentOnce) {
    // The second round reads the same values after a restart. Content granted again would show as
    // higher balances, or as experience for students already owned.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Account().SoftCurrency(), 500);
        EXPECT_EQ(Account().HardCurrency(), 60);
        EXPECT_EQ(Account().Energy(), 20);
        EXPECT_THAT(Progress().GetAllStaffOwned(), ElementsAre("Tobiah", "Marisol", "Ilse"));
        EXPECT_EQ(VZProfile::FindOwnedStaff("Tobiah")->XP, 0);
        EXPECT_EQ(VZProfile::OwnedCards().at("Jab").size(), 3u);
        EXPECT_EQ(Progress().GetOwnedCardsAmount([](const auto& card) { return card.IsNew(); }), 0);
        EXPECT_THAT(Progress().ownedBackgrounds, ElementsAre("Banner.Foundry"));
        EXPECT_FALSE(Account().FirstTime());
        Restart();
    }
}

TEST_F(SavedGame, SurvivesAKillBeforeAnyUpload) {
    MakeProgress();
    // Nothing was uploaded, so the progress can come back from the local copy alone. The step that
    // Kill takes first is what gets it written.
    Restart();
    ExpectTheProgress();
    game.Wait(kUploadTurn);
    EXPECT_EQ(ServerBalance("SC"), 623);
}

TEST_F(SavedGame, ComesBackFromTheCloudAndStays) {
    MakeProgress();
    Upload();
    LoseLocalCopy();
    Restart();
    ExpectTheProgress();
    Restart();
    ExpectTheProgress();
    // The first restart loads from the cloud and must also fill the local copy again. The second
    // then has no need of the cloud, so the message is logged once.
    EXPECT_EQ(game.Log().CountLogged("Retrieving Save from Cloud"), 1);
}

TEST_F(SavedGame, ADamagedLocalCopyGivesWayToTheCloud) {
    MakeProgress();
    Upload();
    LocalCopy().SetString("Profile.VZProfile._currentDojo", "2");  // Read before the damage, and to be undone.
    LocalCopy().SetString("Profile.VZProfile._ownedStaff", "{\"Tobiah\":");
    Restart();
    ExpectTheProgress();
    // The dojo was a readable value ahead of the damaged one. Finding the old dojo shows that a
    // load which breaks off midway leaves none of its values behind.
    EXPECT_EQ(Progress().CurrentDojo(), StaffDojo::VantorZel);
    EXPECT_EQ(game.Log().CountLogged("local copy of the saved game is damaged"), 1);
}

TEST_F(SavedGame, ADamagedCloudCopyNeverReplacesTheLocalOne) {
    MakeProgress();
    Upload();
    DamageCloudCopy();
    // By stamp and count the cloud copy would win, so the game has to notice that its data cannot
    // be read and keep the local one.
    Restart();
    ExpectTheProgress();
}

TEST_F(SavedGame, AFailedLoadWritesNothingAndCanBeRetried) {
    MakeProgress();
    Upload();
    game.AllowError("Load Failed: NotAllowed");
    backend.Refuse("GetUserData");
    // Kill is used without passing the first screens, because the failed load stops at a pop-up.
    // The requests are forgotten afterwards, so that uploads of the run before are not counted.
    Kill();
    backend.ForgetSent();
    game.UntilScene("SimpleOptionPopUp");
    const std::string stamp = LocalCopy().GetString("TimeStamp");

    // A pause, a direct save and a full turn of the upload loop each get the chance to write.
    // After a failed load the game does not hold the player's progress, so a write would put an
    // empty state over the good copies.
    game.Pause(60);
    SaveDataManager::Instance()->Save();
    game.Wait(kUploadTurn);
    EXPECT_THAT(backend.Sent("UpdateUserData"), testing::IsEmpty());
    EXPECT_EQ(LocalCopy().GetString("TimeStamp"), stamp);

    backend.Restore();
    // The retry happens in the same run, so the failed load must not have left the game unable to
    // load again.
    game.Tap("ok");
    support::PassFirstScreens(game);
    ExpectTheProgress();
}

TEST_F(SavedGame, ACloudLoadThatCannotFetchTheMedalsDoesNotOverwriteThem) {
    MakeProgress();
    Upload();
    LoseLocalCopy();
    game.AllowError("Load Failed");
    // The medals come from the statistics and not from the user data. Going on without them would
    // start the player at 0 and let a later upload replace the 42.
    backend.Refuse("GetPlayerStatistics");
    Kill();
    EXPECT_THROW(support::PassFirstScreens(game), support::DriverError);
    EXPECT_TRUE(game.HasScene("SimpleOptionPopUp"));

    backend.Restore();
    Restart();
    ExpectTheProgress();
}

TEST_F(SavedGame, AnOutageShowsThePopUpAndItsRetryUploads) {
    game.AllowError("ServiceUnavailable");
    backend.Drop();
    MakeProgress();
    game.UntilScene("DisconnectPopUp");
    game.Tap("reconnect");
    // Waits for the button to come back, which shows that the first retry was made and failed.
    game.Find("reconnect", 10);  // The retry failed too.

    backend.Restore();
    game.Tap("reconnect");
    game.UntilGone("DisconnectPopUp", 10);
    // With the local copy gone, the progress can come from the server alone, so this proves that
    // the second retry uploaded it.
    LoseLocalCopy();
    Restart();
    ExpectTheProgress();
}

TEST_F(SavedGame, UploadsResumeByThemselvesAfterAnOutageInAFight) {
    game.AllowError("ServiceUnavailable");
    // Keeps the pop-up away, as in a fight. Nobody can then tap to reconnect, so the upload loop
    // has to try again by itself.
    tools::DisconnectionHandler::SetBlockPopup(true);
    backend.Drop();
    MakeProgress();
    game.Wait(kUploadTurn);
    EXPECT_FALSE(game.HasScene("DisconnectPopUp"));

    backend.Restore();
    game.Wait(kUploadTurn);
    EXPECT_EQ(ServerBalance("SC"), 623);
}

TEST_F(SavedGame, OverlappingPassesEachReportTheirOwnOutcome) {
    std::string outcomes;
    SaveDataManager& saves = *SaveDataManager::Instance();
    saves.OnSaveSucceeded.Subscribe(&saves, [&] { outcomes += "saved "; });
    saves.OnSaveFailed.Subscribe(&saves, [&](const std::string&) { outcomes += "failed "; });
    game.AllowError("Upload Error");

    backend.Refuse("UpdateUserData");
    saves.Flush();
    // The first pass is refused and the second begins half a second later. Each has to report once
    // and in order, so a failure must not be passed on to the pass that follows it.
    game.Wait(0.5);
    backend.Restore();
    Upload();
    EXPECT_EQ(outcomes, "failed saved ");
}

TEST_F(SavedGame, AnAccountResetClearsTheLocalCopyAndKeepsItAside) {
    MakeProgress();
    Upload();
    // The reset takes place on the server while the local copy still holds the old progress. The
    // next start must accept the reset and not upload that copy again.
    Call(protocol::ExecuteCloudScriptRequest{"ResetProfile", {{"playfabID", Client().PlayerID()}}});
    Restart();
    EXPECT_FALSE(Progress().IsStaffOwned("Rook"));
    EXPECT_EQ(Account().SoftCurrency(), 500);
    // The old copy is moved to a file of its own, and its stamp shows that it holds a save.
    EXPECT_TRUE(platform::Preferences(game.DataFolder() / "preferences.json.reset-1").HasKey("TimeStamp"));

    MakeProgress();
    Upload();
    Restart();
    // Saving must work as usual after a reset: the new progress may not be taken for a leftover of
    // the old account.
    ExpectTheProgress();
}

TEST_F(SavedGame, AServerThatHasLostTheSaveGetsItBackWithEachCoinCountedOnce) {
    game.AllowError("Upload Error");
    const std::string playerId = Client().PlayerID();
    MakeProgress();
    game.Step();
    // The steps of Kill are written out here because the server's database has to be removed
    // during the restart. The step before it gets the progress into the local copy.
    game.Restart(0, [&] { std::filesystem::remove(game.DataFolder() / "server.db"); });
    backend.Attach();
    backend.Drop("UpdateUserData");
    backend.Hold("AddUserVirtualCurrency");  // Applied, and then the game is killed before it hears so.
    support::PassFirstScreens(game);
    game.Wait(5);
    // The rest of the test has meaning just while a push is unanswered, so it stops here if there
    // is none.
    ASSERT_TRUE(Account().CurrencyPushInFlight());

    backend.Restore();
    Restart();
    ExpectTheProgress();
    Upload();
    // The push was applied before the kill although the game did not hear of it. Sending it again
    // as a new one would leave more than 623.
    EXPECT_EQ(ServerBalance("SC"), 623);
    Restart();
    ExpectTheProgress();
    EXPECT_EQ(Client().PlayerID(), playerId);
    // Two starts found a server without the save, as the first one's upload was dropped. The third
    // finds it uploaded and does not log the message.
    EXPECT_EQ(game.Log().CountLogged("the local copy goes back to it"), 2);
}

TEST_F(SavedGame, DeletingTheProfileQuitsToANewAccountOrElseChangesNothing) {
    game.AllowError("refused by the test");
    MakeProgress();
    Upload();
    backend.Refuse("ResetProfile");
    SaveDataManager::Instance()->DeleteProfile();
    game.Wait(1);
    // After a refused deletion the game stays at Play and the local copy must be untouched, since
    // the restart below expects all the progress.
    EXPECT_TRUE(game.CanTap("play"));
    backend.Restore();
    Restart();
    ExpectTheProgress();

    SaveDataManager::Instance()->DeleteProfile();
    game.Until([&] { return game.HasQuit(); }, "the game to quit", 5);
    // The game has already quit, so it is started directly, without the extra frame that Kill
    // would run.
    game.Restart();
    support::PassFirstScreens(game);
    EXPECT_FALSE(Progress().IsStaffOwned("Rook"));
    EXPECT_EQ(Progress().Medals(), 0);
}

TEST_F(SavedGame, APartialLoadRestoresOnlyItsOwner) {
    Account().SetPlayedFtueScenes(2);  // Neither is saved.
    Progress().ownedQuotes.clear();
    SaveDataManager::Instance()->PartialLoad(Progress());
    game.Wait(1);
    // The list was cleared without a save, so the stored quote comes back. The scene count was not
    // saved either, and keeps its 2 because its owner was not loaded.
    EXPECT_THAT(Progress().ownedQuotes, ElementsAre("Quote.Ready"));
    EXPECT_EQ(Account().PlayedFtueScenes(), 2);
}

TEST_F(SavedGame, AnOldSaveIsMigratedOnce) {
    // Leaves 5 of 20 energy. With an older version stored, the next start fills it up again, and
    // with the current one the second 5 must stay as it is.
    Account().ModifyEnergy(-15);
    Account().SetLatestGameVersion("1.0.9");
    Account().PartialSave();
    Restart();
    EXPECT_EQ(Account().Energy(), 20);
    Account().ModifyEnergy(-15);
    Restart();
    EXPECT_EQ(Account().Energy(), 5);
}

/// The file is a game saved by version 1.1.0. It is never regenerated: every later version must load it.
TEST_F(SavedGame, LoadsAGameOfTheFirstRelease) {
    std::ifstream file(engine::Assets::ContentFolder() / "../tests/player/saved-game-1.1.0.sav");
    std::map<std::string, protocol::Json> stored;
    // Each line is a key, a semicolon and a value. The key ends at the first semicolon, so further
    // ones in the value do no harm.
    for (std::string key, value; std::getline(file, key, ';') && std::getline(file, value);) {
        LocalCopy().SetString(key, value);
        stored[key] = protocol::ParseJson(value);
    }
    // A file that cannot be opened would give an empty map and let the later check pass, so the
    // count is settled first.
    ASSERT_EQ(stored.size(), 80u);
    Restart();

    EXPECT_EQ(game.Log().CountLogged("is damaged"), 0);
    // Strikes out each stored key that a living owner declares. What remains is data of the old
    // save that would be lost without notice, for example after a field is renamed.
    for (const SaveOwner* owner : SaveOwner::LiveOwners()) {
        for (const ReflectionEntry& field : owner->SavedFields()) stored.erase(field.DictionaryKey);
    }
    EXPECT_THAT(stored, testing::IsEmpty()) << "stored fields that nobody loads";
    EXPECT_EQ(VZProfile::FindOwnedStaff("Tobiah")->NaturalLevel(), 2);
    EXPECT_EQ(VZProfile::FindOwnedStaff("Tobiah")->selectedSkinID, "Nightshift");
    EXPECT_EQ(VZProfile::FindOwnedCard("Jab", fight::CardClass::class2)->cardDuplicates, 3);
    EXPECT_EQ(Progress().LoadRoomState("VantorBuilding", "0")->totalCyclesRuned(), 2);
    EXPECT_EQ(Progress().Medals(), 42);
    EXPECT_EQ(Account().TriggersCounter().at("Ftue.Last"), 1);
}

/// Records the batches that the manager hands its writer.
struct RecordingWriter : IPersistanceWriter {
    void WriteToPersistance(const ReflectionEntries& entries) override {
        // One string is one call, so the length of the list tells how many batches were written
        // and each string which fields shared a batch.
        std::string& call = calls.emplace_back();
        for (const ReflectionEntry& entry : entries) call += entry.DictionaryKey + "=" + entry.GetFieldValue() + " ";
    }
    void Flush() override {}
    void ReadFromPersistance(ReflectionEntries&) override {}

    std::vector<std::string> calls;
};

struct TestClass {
    int integer = 0;
    std::string word;
};
// Describes the members for reflection. A member missing from this list is invisible to code that
// goes by the description.
BOOST_DESCRIBE_STRUCT(TestClass, (), (integer, word))

struct SavingTest : SaveOwner {
    // The name becomes the first part of each key, as in "SavingTest.integer".
    SavingTest() : SaveOwner("SavingTest") {}

    // clang-format off
    int integer = 1;                            SAVED(integer);
    float floating = 0.5f;                      SAVED(floating);
    // Keep this field last: the dump test takes it as the back of the saved fields, and the frame
    // test expects the fields in the order of their declaration.
    std::map<std::string, TestClass> classDict; SAVED(classDict);
    // clang-format on
};

TEST_F(SavedGame, WritesEachRequestedFieldOnceAtTheEndOfTheFrame) {
    const auto writer = std::make_shared<RecordingWriter>();
    SaveDataManager::Instance()->SetPersistanceWriter(writer);
    game.AllowError("Save Attribute not found. Name: nothing");

    SavingTest owner;
    // "floating" is asked for twice and written once, in the place of its first request. The
    // unknown name logs an error and does not hold up the others.
    for (const char* name : {"floating", "nothing", "integer", "floating"}) owner.PartialSave(name);
    // The change comes after the request and is still written, because a value is read at the end
    // of the frame.
    owner.integer = 2;
    game.Step();
    EXPECT_THAT(writer->calls, ElementsAre("SavingTest.floating=0.5 ", "SavingTest.integer=2 "));

    writer->calls.clear();
    owner.PartialSave();
    owner.PartialSave("integer");
    // The temporary is destroyed at the end of this statement, so its request has to go with it,
    // or the frame would read fields that no longer exist.
    SavingTest().PartialSave();  // Gone before the frame ends.
    game.Step();
    // Saving a whole owner makes one batch, and the single request for "integer" is already
    // covered by it.
    EXPECT_THAT(writer->calls, ElementsAre("SavingTest.integer=2 SavingTest.floating=0.5 SavingTest.classDict={} "));
}

TEST_F(SavedGame, ADumpComesBackAndDropsTheFieldsThatItLacks) {
    LocalFileWriter dump(game.DataFolder() / "dump.sav");
    SavingTest saved;
    // The text holds a semicolon and a line break, the two characters that separate keys and
    // values in the release's save file, so it must come back unharmed.
    saved.classDict["a"] = {3, "semi;colon\nand line"};
    dump.WriteToPersistance({saved.SavedFields().back()});

    SavingTest loaded;
    ReflectionEntries entries = loaded.SavedFields();
    // All three fields are asked for and one is in the dump. The other two are taken out of the
    // list, which tells the caller what was really read.
    dump.ReadFromPersistance(entries);
    EXPECT_EQ(loaded.classDict["a"].word, "semi;colon\nand line");
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
}  // namespace player
