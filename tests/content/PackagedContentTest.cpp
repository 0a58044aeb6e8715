/*
 * Checks the shipped content against itself and against the sources that name it, without playing
 * a screen. Some tests search the text of sources and documents with regular expressions and look
 * up each key found; others read the JSON tables and compare ids, or open the pictures themselves.
 * They collect every failure with the file or key at fault, where going on makes sense. Several
 * count what they examined and demand a minimum, since a search that finds nothing would otherwise
 * pass.
 */
#include <QImageReader>
#include <QRegularExpression>
#include <fstream>
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Texts.h"
#include "player/staff/StaffConfiguration.h"
#include "support/Driver.h"
#include "support/OpenableScenes.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::Assets;

struct PackagedContent : testing::Test {
    // Goes through subfolders too and leaves out the folders themselves. The order is whatever the
    // file system gives, and a folder that does not exist raises an exception, which fails the
    // test.
    static std::vector<fs::path> FilesBelow(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    /// Checks the first group of every match of `pattern` in the sources and the content's documents.
    static void ExpectResolved(const QString& pattern, const std::function<bool(const std::string&)>& resolves) {
        // The key has to be the first capturing group, so whatever a caller puts in front of it
        // must use groups of the (?:...) kind.
        const QRegularExpression expression(pattern);
        int checked = 0;
        for (const auto& folder : {Assets::ContentFolder().parent_path() / "qml/Vz/src", Assets::ContentFolder()}) {
            for (const fs::path& file : FilesBelow(folder)) {
                if (!std::set<fs::path>{".cpp", ".h", ".qml", ".json"}.contains(file.extension())) continue;
                std::ostringstream bytes;
                bytes << std::ifstream(file).rdbuf();
                const QString text = QString::fromStdString(bytes.str()).remove(QRegularExpression("\\s//[^\n]*"));
                for (const auto& match : expression.globalMatch(text)) {
                    EXPECT_TRUE(resolves(match.captured(1).toStdString()))
                        << file.filename() << ": " << match.captured().toStdString();
                    ++checked;
                }
            }
        }
        // A pattern that no longer fits the way the sources are written would match nothing and
        // pass unnoticed.
        EXPECT_GT(checked, 0) << pattern.toStdString();
    }

    // Not started, as the tests here need the assets and the log but no running game.
    support::Driver game{{.start = false}};
};

// A whole key in quotes: one that is not the start of a longer, computed one.
const QString kKey = R"re("([\w.]*\w)"(?!\s*\+))re";

TEST_F(PackagedContent, EveryDocumentCompilesAndEverySceneHasOne) {
    for (const std::string& key : Assets::Keys(AssetKind::Template)) EXPECT_TRUE(Assets::Template(key)) << key;
    // Taken after all templates have been loaded, so a document that loads but leaves a message in
    // the log fails as well.
    EXPECT_THAT(game.Log().Take(), testing::IsEmpty());

    for (const auto scene : support::OpenableScenes()) {
        EXPECT_TRUE(Assets::Has(AssetKind::Template, protocol::EnumName(scene))) << protocol::EnumName(scene);
    }
}

TEST_F(PackagedContent, NoKeyIsDefinedTwice) {
    std::map<std::string, fs::path> texts;
    for (const fs::path& file : FilesBelow(Assets::ContentFolder() / "texts" / engine::Texts::kDefaultLanguage)) {
        const protocol::Json table = protocol::ReadJsonFile(file);
        for (const auto& [key, text] : table.items()) {
            // emplace keeps the first entry when the key is already there, so texts[key] still
            // names the earlier file for the message.
            EXPECT_TRUE(texts.emplace(key, file).second) << key << " in " << file.filename() << texts[key].filename();
        }
    }
    for (const char* kind : {"pictures", "sounds", "data"}) {
        // The key is the file name without folder and last extension, so "a/Hit.png" and
        // "b/Hit.jpg" would clash. The set is made anew for each kind: a picture and a sound may
        // share a name.
        std::set<fs::path> keys;
        for (const fs::path& file : FilesBelow(Assets::ContentFolder() / kind)) {
            EXPECT_TRUE(keys.insert(file.stem()).second) << file;
        }
    }
}

TEST_F(PackagedContent, EveryTextThatIsNamedExists) {
    // The first part covers properties and calls in the sources, the second the fields of JSON
    // documents, where the blank after the colon is optional. kKey follows directly and supplies
    // the captured key.
    const QString uses =
        R"re((?:\b(?:text|title|placeholder)Key: |Texts(?:\.get|::Get)\(|tools::Text\(|Dialogue\(|SetTextKey\(|)re"
        R"re("(?:DisplayName|DialogKey|\w*FlavorText|TitleText|titleKey|descKey|_localizationKey)": ?))re";
    ExpectResolved(uses + kKey, [](const std::string& key) { return engine::Texts::Find(key).has_value(); });
}

TEST_F(PackagedContent, EveryPictureThatIsNamedExists) {
    const auto isPicture = [](const std::string& key) { return Assets::Has(AssetKind::Picture, key); };
    ExpectResolved(
        R"re((?:\b(?:key|iconKey): |SetKey\(|"(?:\w*[iI]mgAddress|\w*ImageOverride|BackgroundAddress|AvatarAddress|iconRef)": ?))re" +
            kKey,
        isPicture);
    // An icon may be given by its short name or by a full picture key, so either is enough.
    // Excluding braces keeps the match within one Icon block, so a name from a neighbouring
    // element is not taken for it.
    ExpectResolved(R"re((?:\bicon: |\bIcon \{[^{}]*\bname: ))re" + kKey,
                   [&](const std::string& name) { return isPicture("Icon." + name) || isPicture(name); });
}

TEST_F(PackagedContent, EveryBackdropIsOpaque) {
    // A backdrop fills the window behind a screen: with a single pixel that is not opaque, it is decoded with an alpha
    // channel and drawn blended, which costs a new screen's first frame several milliseconds.
    int backdrops = 0;
    for (const std::string& key : Assets::Keys(AssetKind::Picture)) {
        if (!key.starts_with("Backdrop.")) continue;
        const QImage picture = QImageReader(QString::fromStdString(*Assets::FileOf(AssetKind::Picture, key))).read();
        // Stops here on a file that cannot be decoded, since an empty image has no alpha channel
        // and would pass the next check.
        ASSERT_FALSE(picture.isNull()) << key;
        EXPECT_FALSE(picture.hasAlphaChannel()) << key;
        ++backdrops;
    }
    EXPECT_GT(backdrops, 0);
}

TEST_F(PackagedContent, EveryIdThatContentNamesExists) {
    const fs::path content = Assets::ContentFolder();
    const protocol::Json cardsConfig = protocol::ReadJsonFile(content / "title/CardsConfig.json");
    const protocol::Json studentsConfig = protocol::ReadJsonFile(content / "title/StudentsConfig.json");
    const protocol::Json missionsConfig = protocol::ReadJsonFile(content / "title/MissionsConfig.json");
    const protocol::Json avatarConfig = protocol::ReadJsonFile(content / "title/AvatarConfig.json");
    std::set<std::string> cards, students, chapters, items, avatars;
    for (const auto& [id, card] : cardsConfig["Cards"].items()) cards.insert(id);
    for (const auto& student : studentsConfig["StaffList"]) students.insert(student["id"]);
    for (const auto& avatar : avatarConfig["Avatars"]) avatars.insert(avatar["ID"]);
    for (const auto& [dojo, story] : missionsConfig.items()) {
        for (const auto& chapter : story["MissionSetsList"]) chapters.insert(chapter["ID"]);
    }
    for (const fs::path& file : FilesBelow(content / "catalogue")) {
        for (const auto& item : protocol::ReadJsonFile(file)) items.insert(item["ItemId"]);
    }
    // Maps a field's name to the ids it may hold, wherever in a document it appears. The sets are
    // pointed to, not copied, and two fields share the chapters.
    const std::map<std::string, const std::set<std::string>*> fields = {
        {"cardID", &cards},          {"sinergyCardID", &cards},        {"StaffID", &students},
        {"MissionSetID", &chapters}, {"UnlockedByChapter", &chapters},
    };
    // Rewards of these kinds must be in the catalogue. A kind that is neither here nor handled in
    // the function below is accepted without a check.
    const std::set<std::string> soldKinds = {"Staff",      "Card",        "StudentSkin", "CardBack",
                                             "Background", "AvatarFrame", "CardGacha"};
    std::set<std::string> avatarsGiven;
    // Besides judging the reward it notes each avatar given, which the loop at the end of the test
    // relies on, so that loop has to come after the walk.
    const auto resolves = [&](const protocol::Json& reward) {
        const std::string type = reward["Type"], id = reward["ID"];
        if (type == "Avatar") avatarsGiven.insert(id);
        if (type == "Quote") return engine::Texts::Find(id).has_value();
        if (type == "Trophy") return Assets::Has(AssetKind::Picture, "Trophy." + id);
        // The part after the dot is the card's class: "Jab.1" is looked up as "Jab". Without a
        // dot, find returns npos and substr keeps the whole id.
        if (type == "Card") return items.contains(id.substr(0, id.find('.')));
        if (type == "Avatar") {  // One that is no student is named by a text of its own.
            return avatars.contains(id) && (students.contains(id) || engine::Texts::Find("Reward.Name." + id));
        }
        return !soldKinds.contains(type) || items.contains(id);
    };

    int checked = 0;
    // A std::function, because the lambda calls itself through the captured reference, which a
    // variable declared with auto would not allow.
    std::function<void(const protocol::Json&, const fs::path&)> walk = [&](const protocol::Json& value,
                                                                           const fs::path& file) {
        // Anything with a "Type" and an "ID" that are both strings is taken for a reward, at
        // whatever depth it lies.
        if (value.is_object() && value.contains("Type") && value["Type"].is_string() && value.contains("ID") &&
            value["ID"].is_string()) {
            EXPECT_TRUE(resolves(value)) << file.filename() << ": " << value.dump();
            ++checked;
        }
        for (const auto& [key, inner] : value.items()) {
            const auto known = fields.find(key);
            // items() also runs over arrays, with the indices as keys; asking for an object keeps
            // those from being taken for field names.
            if (value.is_object() && known != fields.end() && inner.is_string()) {
                EXPECT_TRUE(known->second->contains(inner)) << file.filename() << ": " << key << " " << inner;
                ++checked;
            }
            if (inner.is_structured()) walk(inner, file);
        }
    };
    for (const char* folder : {"title", "catalogue", "server", "data"}) {
        for (const fs::path& file : FilesBelow(content / folder)) walk(protocol::ReadJsonFile(file), file);
    }
    EXPECT_GT(checked, 400);
    // Every avatar but the two that a new player starts with is earned somewhere.
    for (const std::string& avatar : avatars) {
        if (avatar != "Facebook" && avatar != "Default") EXPECT_TRUE(avatarsGiven.contains(avatar)) << avatar;
    }
}

// The fights after the first are played from the fight menu, by a player who can open the deck: what they deal is
// in the starter's deck, as often as it is there.
TEST_F(PackagedContent, TheLaterScriptedFightsDealOnlyTheStartersDeck) {
    const fs::path content = Assets::ContentFolder();
    const protocol::Json games = protocol::ReadJsonFile(content / "data/FTUEGames.json")["Games"];
    const protocol::Json students = protocol::ReadJsonFile(content / "title/StudentsConfig.json");
    // Counts copies by card and class together, and adds up the lines that name the same pair.
    std::map<std::pair<std::string, std::string>, int> deck;
    for (const auto& student : students["StaffList"]) {
        if (student["id"] != player::StaffConfiguration::c_starterStudent) continue;
        for (const auto& line : student["initialDeck"])
            deck[{line["cardID"], line["cardClass"]}] += line["amount"].get<int>();
    }
    ASSERT_FALSE(deck.empty());
    // Starts at 1 to leave out the first fight, and the message adds one to count the way a player
    // would.
    for (std::size_t game = 1; game < games.size(); ++game) {
        // Each fight is dealt from a full deck, so it works on a copy of its own.
        auto left = deck;
        for (const auto& card : games[game]["FtueCardsOrder"]["cardsOrder"]) {
            const std::pair<std::string, std::string> key = {card["cardID"], card["cardClass"]};
            // A card with two copies may be dealt twice; the third takes the count to -1. One that
            // is not in the deck is created at 0 by the lookup and fails on its first deal.
            EXPECT_GE(--left[key], 0) << "fight " << game + 1 << ": " << card.dump();
        }
    }
}

// The screens tint a student's belt by its level, over each large portrait of every outfit and each story picture.
TEST_F(PackagedContent, EveryLargePictureOfAStudentHasItsBeltBeside) {
    const protocol::Json students = protocol::ReadJsonFile(Assets::ContentFolder() / "title/StudentsConfig.json");
    int portraits = 0;
    for (const auto& student : students["StaffList"]) {
        // The empty name stands for the student's usual look, which has a portrait even when there
        // are no skins.
        std::vector<std::string> outfits = {""};
        for (const auto& skin : student.value("skins", protocol::Json::array())) outfits.push_back(skin);
        for (const std::string& outfit : outfits) {
            const std::string portrait = player::StaffConfiguration::formatLargeSkinAddress(student["id"], outfit);
            const auto belt = Assets::FileOf(AssetKind::Picture, portrait + ".Belt");
            // Has to stop the test, because the belt's path is dereferenced in the next statement.
            ASSERT_TRUE(belt) << portrait;
            // The belt is laid over the portrait, so the two must agree to the pixel. The reader's
            // size() gets by without decoding the whole picture.
            EXPECT_EQ(QImageReader(QString::fromStdString(*belt)).size(),
                      QImageReader(QString::fromStdString(*Assets::FileOf(AssetKind::Picture, portrait))).size())
                << portrait;
            ++portraits;
        }
        for (const std::string& key : Assets::Keys(AssetKind::Picture)) {
            // The belts match the same prefix and are passed over, or each would be asked for a
            // ".Belt.Belt" of its own.
            if (key.starts_with(student["id"].get<std::string>() + "Narrative") && !key.ends_with(".Belt")) {
                EXPECT_TRUE(Assets::Has(AssetKind::Picture, key + ".Belt")) << key;
                ++portraits;
            }
        }
    }
    EXPECT_GT(portraits, 60);
}

}  // namespace
