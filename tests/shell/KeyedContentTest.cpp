/*
 * Checks what the game fetches by key: assets counted by load and owner, the icons of the bundles,
 * and a download that is offered, shown and ended. The download test puts in a content source
 * whose progress stands still until the test ends it. All answers land in one list, so a single
 * comparison at the end checks both their wording and their order.
 */
#include "ShellTest.h"
#include "shell/icons/UICurrencyIconsBundle.h"
#include "shell/icons/UIRequirementIcons.h"
#include "shell/icons/UIRewardIcons.h"
#include "tools/downloads/ContentSource.h"
#include "tools/routines/CoroutineRunner.h"

namespace shell {
namespace {

using testing::ElementsAre;

/// Has 15 MB to download, which ends when the test says so.
struct SlowContent : tools::ContentSource {
    // The size comes through a posted call, not from inside this one. 15 << 20 is 15,728,640
    // bytes, which the pop-up must show as 15.00 MB.
    void GetDownloadSize(const std::string&, std::function<void(const SizeAnswer&)> onAnswer) override {
        engine::Post(nullptr, [onAnswer] { onAnswer({.bytes = 15 << 20}); });
    }
    std::shared_ptr<const tools::DownloadOperation> Download(
        const std::string&, std::function<void(const std::optional<std::string>&)> onEnded) override {
        // A later download overwrites this, so a test can end just the latest one.
        end = std::move(onEnded);
        // Progress stays at 0.2, and 0.2 of 15 MB is the 3.00 MB looked for below.
        return std::make_shared<tools::DownloadOperation>(0.2f, false);
    }

    std::function<void(const std::optional<std::string>&)> end;
};

class KeyedContentTest : public ShellTest {
protected:
    void AskForDownload() {
        const auto note = [this](const std::string& what) {
            // An answer that arrives while the download pop-up is still up is noted as "early",
            // which makes the final comparison fail.
            heard.push_back(game.IsShown("download") ? "early" : what);
        };
        // The two plain answers get fixed words, while the third callback notes the error text it
        // is given.
        assets.AskForDownload("RemoteContent", std::bind(note, "completed"), std::bind(note, "declined"), note);
    }

    tools::AddressablesManagerBase& assets = *tools::AddressablesManagerBase::Instance();
};

TEST_F(KeyedContentTest, AnAssetIsHeldOnceForEachLoadUntilItsOwnerGoes) {
    auto twice = std::make_unique<QObject>();
    // Two loads for one owner and one for another make three references; deleting the first owner
    // must drop both of its own.
    for (QObject* each : {twice.get(), twice.get(), &owner}) {
        assets.LoadAsset("Logo", each, {});
    }
    twice.reset();
    EXPECT_EQ(assets.ReferenceCount("Logo"), 1);

    const auto missing = assets.LoadAsset("../Nope", &owner, {}, [&](const auto& error) { heard.push_back(error); });
    EXPECT_FALSE(missing.Result());
    EXPECT_THAT(heard, ElementsAre("Error on ../Nope: Result returned was null"));
}

TEST_F(KeyedContentTest, EveryIconOfTheBundlesExistsAndTheFirstStandsInForTheRest) {
    const auto check = [&](auto bundle) {
        tools::Run(bundle.Setup(&owner));
        for (const auto& icon : bundle) {
            EXPECT_EQ(icon.Icon, icon.iconRef);
        }
    };
    check(UICurrencyIconsBundle());
    check(UIRewardIcons());
    check(UIRequirementIcons());
    EXPECT_EQ(UICurrencyIconsBundle()[player::ECurrencyType::eCount].iconRef, "Currency.SC");
}

TEST_F(KeyedContentTest, ADownloadIsAskedForShownAndTakenAwayHoweverItEnds) {
    AskForDownload();  // The installed game has everything.
    game.Wait(0.2);

    const auto content = std::make_shared<SlowContent>();
    tools::ContentSource::Use(content);
    AskForDownload();
    game.UntilScene("SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("15.00 MB"));
    game.Tap("cancel");

    // The empty optional is an end without an error and must be heard as "completed".
    for (const std::optional<std::string>& error : {std::optional<std::string>("broken"), {}}) {
        AskForDownload();
        game.Tap("ok");
        EXPECT_TRUE(game.Shows("3.00 MB (15.00 MB)"));
        content->end(error);
    }
    EXPECT_THAT(heard, ElementsAre("completed", "declined", "broken", "completed"));
}

}  // namespace
}  // namespace shell
