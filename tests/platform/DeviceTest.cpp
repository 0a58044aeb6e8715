#include <fstream>
#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "platform/device/Permissions.h"
#include "platform/device/Preferences.h"
#include "protocol/json/Json.h"
#include "support/Driver.h"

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

TEST_F(TheDevice, DamagedPreferencesAreSetAsideAndReported) {
    std::ofstream(game.DataFolder() / "preferences.json") << R"({"half":)";
    Preferences::Instance().SetInt("fresh", 1);
    game.Step();
    std::string kept;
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
        std::filesystem::remove(file.string() + ".damaged-1");
    }

    std::ofstream(file) << R"({"Profile.VZProfile._ownedStaff":"[\"Rook\"]"})";  // As written before the check.
    EXPECT_EQ(Preferences(file).GetString("Profile.VZProfile._ownedStaff"), R"(["Rook"])");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(TheDevice, ThePreferencesOnDiskAreThoseOfTheLastFrameThatChangedThem) {
    game.WaitForBackground(false);
    Preferences& preferences = Preferences::Instance();
    for (int frame = 1; frame <= 20; ++frame) {
        preferences.SetInt("frame", frame);
        game.Step();
    }
    preferences.SetInt("flushed", 1);
    preferences.Flush();
    {
        const Preferences onDisk(game.DataFolder() / "preferences.json");
        EXPECT_EQ(onDisk.GetInt("frame"), 20);
        EXPECT_EQ(onDisk.GetInt("flushed"), 1);
    }

    preferences.SetInt("frame", 21);
    game.Step();
    game.Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("frame"), 21);
}

TEST_F(TheDevice, RefusesASecondGameOnItsDataFolder) {
    EXPECT_THAT([&] { Device({.dataFolder = game.DataFolder()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another game")));
}

TEST_F(TheDevice, OpensOnlyWebMailAndStoreLinks) {
    Device::Instance().OpenUrl("file:///etc/passwd");
    Device::Instance().OpenUrl("mailto:help@example.org");
    EXPECT_THAT(Device::Instance().OpenedUrls(), testing::ElementsAre("mailto:help@example.org"));
}

TEST_F(TheDevice, APermissionRefusedForGoodIsOnlyGrantedInTheSettings) {
    std::vector<PermissionState> answers;
    const auto ask = [&] {
        Permissions::Request(engine::Stage::Root(), [&](auto state) { answers.push_back(state); });
    };
    ask();
    game.Tap("permissionNever");
    ask();
    game.Step();
    EXPECT_THAT(answers, testing::ElementsAre(PermissionState::NeverAsk, PermissionState::NeverAsk));

    Permissions::OpenSettings();
    game.Tap("permissionAllow");
    game.Restart();
    EXPECT_TRUE(Permissions::IsGranted());
}

}  // namespace
}  // namespace platform
