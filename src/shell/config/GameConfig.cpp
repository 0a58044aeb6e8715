/*
 * Gives static access to the game's configuration, which comes from two sources. The title data
 * arrives as a set of JSON documents and is put in place as a whole by SetTitleData, which has to
 * succeed before any accessor that goes through Title is used. The packaged records are read from
 * the assets one by one, each when first asked for. Both live in the single instance, and the
 * accessors hand out references to them, not copies.
 */
#include "shell/config/GameConfig.h"

#include <optional>
#include <stdexcept>

#include "building/catalogue/RoomsConfiguration.h"
#include "engine/assets/Assets.h"
#include "fight/animation/AnimationsConfiguration.h"
#include "fight/animation/BeltColors.h"
#include "fight/cards/CardConfig.h"
#include "fight/cards/FightingUIFeedback.h"
#include "fight/config/FTUEGames.h"
#include "fight/config/FightingConfig.h"
#include "fight/config/FightingModes.h"
#include "player/config/PlayerConfig.h"
#include "player/config/SkinsConfiguration.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/calendar/DailyRewardsConfig.h"
#include "progression/missions/MissionsConfiguration.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "progression/rewards/RotativeRewardsConfig.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "social/avatar/AvatarConfig.h"
#include "social/profile/BannerConfig.h"

namespace shell {

/// Each member is named after the key of its document.
struct GameConfig::TitleData {
    player::PlayerConfig PlayerConfig;
    fight::FightingConfig FightingConfig;
    fight::FightingModes FightingModes;
    // Accessors do not always share the member's name: DailyRewards returns this one, StaffConfig
    // returns StudentsConfig and GodBoxConfig returns GodBoxesConfig. Renaming a member changes
    // the key that is looked up.
    progression::DailyRewardsConfig DailyLogin;
    progression::SeasonPassRewardsConfig SeasonPass;
    progression::RotativeRewardsConfig RotativeRewardsConfig;
    fight::CardConfig CardsConfig;
    player::StaffConfiguration StudentsConfig;
    building::RoomsConfiguration RoomsConfig;
    player::SkinsConfiguration SkinsConfig;
    social::BannerConfig BannerConfig;
    social::AvatarConfig AvatarConfig;
    progression::MissionsConfiguration MissionsConfig;
    progression::NarrativesConfiguration NarrativesConfig;
    progression::GodBoxesConfiguration GodBoxesConfig;
    std::map<std::string, std::map<std::string, float>> GachaProbabilities;
    std::map<std::string, std::string> GameVersionsInTheStores;

    // TitleDataKeys sees just the members listed here, so a new document needs both a field above
    // and its name in this list.
    BOOST_DESCRIBE_CLASS(TitleData, (),
                         (PlayerConfig, FightingConfig, FightingModes, DailyLogin, SeasonPass, RotativeRewardsConfig,
                          CardsConfig, StudentsConfig, RoomsConfig, SkinsConfig, BannerConfig, AvatarConfig,
                          MissionsConfig, NarrativesConfig, GodBoxesConfig, GachaProbabilities,
                          GameVersionsInTheStores),
                         (), ())
};

// Records read from the assets; each stays empty until its accessor is first called.
struct GameConfig::Packaged {
    std::optional<fight::BeltColors> beltColors;
    std::optional<fight::FightingUIFeedback> fightingUiFeedback;
    std::optional<fight::AnimationsConfiguration> animations;
    std::optional<fight::FTUEGames> ftueGames;
};

namespace {

// Reads the asset on the first call and returns the stored record afterwards. Should the read
// throw, the record stays empty and the next call tries again.
template <class T>
T& ReadOnce(std::optional<T>& record, std::string_view key) {
    if (!record) record = engine::Assets::Read<T>(key);
    return *record;
}

}  // namespace

GameConfig::GameConfig() : _packaged(std::make_unique<Packaged>()) {}

// Defaulted here because a unique_ptr can only delete a complete type, and Packaged is defined
// above.
GameConfig::~GameConfig() = default;

std::vector<std::string> GameConfig::TitleDataKeys() {
    std::vector<std::string> keys;
    // Walks the described members at compile time, so the list of keys cannot drift from the
    // description of TitleData.
    boost::mp11::mp_for_each<boost::describe::describe_members<TitleData, boost::describe::mod_public>>(
        [&keys](auto member) { keys.push_back(member.name); });
    return keys;
}

// All or nothing: the documents are gathered in a local value first, and an error in any of them
// leaves the title data already in place untouched. Documents under other keys are ignored.
void GameConfig::SetTitleData(const std::map<std::string, std::string>& documents) {
    protocol::Json all;
    for (const std::string& key : TitleDataKeys()) {
        try {
            if (!documents.contains(key)) throw protocol::JsonError("the document is missing");
            all[key] = protocol::ParseJson(documents.at(key));
            // A document that parses but is, say, an array or a number is refused here, before its
            // fields are read.
            if (!all[key].is_object()) throw protocol::JsonError("expected an object");
        } catch (const protocol::JsonError& error) {
            // Adds the key to the error, so that a missing RoomsConfig, for example, is reported
            // under that name.
            throw error.Under(key);
        }
    }
    // Replaces the whole record. References obtained from the accessors before a second call must
    // not be used after it.
    Instance()->_title = protocol::FromJson<std::unique_ptr<TitleData>>(all);
}

bool GameConfig::HasTitleData() {
    return Instance()->_title != nullptr;
}

// Every title data accessor passes through here, so asking too early ends in a clear exception and
// not in a null dereference. Code that may run before the data has arrived can ask HasTitleData
// first.
GameConfig::TitleData& GameConfig::Title() {
    if (!HasTitleData()) throw std::logic_error("The title data was asked for before it had arrived");
    return *Instance()->_title;
}

// Like most accessors below, this returns a mutable reference into the shared record, so a change
// made through it is seen by all later callers.
player::PlayerConfig& GameConfig::PlayerConfig() {
    return Title().PlayerConfig;
}

fight::FightingConfig& GameConfig::FightingConfig() {
    return Title().FightingConfig;
}

fight::FightingModes& GameConfig::FightingModes() {
    return Title().FightingModes;
}

progression::DailyRewardsConfig& GameConfig::DailyRewards() {
    return Title().DailyLogin;
}

progression::SeasonPassRewardsConfig& GameConfig::SeasonPass() {
    return Title().SeasonPass;
}

progression::RotativeRewardsConfig& GameConfig::RotativeRewardsConfig() {
    return Title().RotativeRewardsConfig;
}

fight::CardConfig& GameConfig::CardsConfig() {
    return Title().CardsConfig;
}

player::StaffConfiguration& GameConfig::StaffConfig() {
    return Title().StudentsConfig;
}

building::RoomsConfiguration& GameConfig::RoomsConfig() {
    return Title().RoomsConfig;
}

player::SkinsConfiguration& GameConfig::SkinsConfig() {
    return Title().SkinsConfig;
}

social::BannerConfig& GameConfig::BannerConfig() {
    return Title().BannerConfig;
}

social::AvatarConfig& GameConfig::AvatarConfig() {
    return Title().AvatarConfig;
}

progression::MissionsConfiguration& GameConfig::MissionsConfig() {
    return Title().MissionsConfig;
}

progression::NarrativesConfiguration& GameConfig::NarrativesConfig() {
    return Title().NarrativesConfig;
}

progression::GodBoxesConfiguration& GameConfig::GodBoxConfig() {
    return Title().GodBoxesConfig;
}

std::map<std::string, std::map<std::string, float>>& GameConfig::GachaProbabilities() {
    return Title().GachaProbabilities;
}

std::map<std::string, std::string>& GameConfig::GameVersionInTheStores() {
    return Title().GameVersionsInTheStores;
}

// Does not depend on the title data, so it can be called before SetTitleData; the same goes for
// the three accessors that follow.
fight::BeltColors& GameConfig::BeltColors() {
    return ReadOnce(Instance()->_packaged->beltColors, "BeltColors");
}

fight::FightingUIFeedback& GameConfig::FightingUiFeedback() {
    return ReadOnce(Instance()->_packaged->fightingUiFeedback, "FightingUIFeedback");
}

const fight::AnimationsConfiguration& GameConfig::AnimationsConfig() {
    return ReadOnce(Instance()->_packaged->animations, "AnimationsConfiguration");
}

const fight::FTUEGames& GameConfig::FTUEGames() {
    return ReadOnce(Instance()->_packaged->ftueGames, "FTUEGames");
}

std::vector<progression::MissionSetData>& GameConfig::GetMissionSetList(player::StaffDojo dojo) {
    auto& missions = MissionsConfig();
    // Any dojo other than VantorZel gets the Sorel list.
    return (dojo == player::StaffDojo::VantorZel ? missions.VantorMissionsConfig : missions.SorelMissionsConfig)
        .MissionSetsList;
}

progression::MissionSetData& GameConfig::GetMissionSetData(player::StaffDojo dojo, int index) {
    // The index is checked: in a list of three, 0 to 2 are valid, while 3 or -1 throws
    // std::out_of_range.
    return GetMissionSetList(dojo).at(index);
}

// Needs the title data, as the ids are looked up in the staff catalogue. The two students are
// chosen independently, so one unknown id does not affect the other.
void GameConfig::SetStarterPackStudents(const std::string& vantorID, const std::string& sorelID) {
    const auto choose = [](const player::StaffData*& student, const std::string& id) {
        if (const player::StaffData* found = StaffConfig().Staff(id)) {
            student = found;
        } else if (!id.empty()) {
            spdlog::error("The starter pack names the student {}, whom the catalogue lacks", id);
        }
    };
    choose(_starterPackVantorStudent, vantorID);
    choose(_starterPackSorelStudent, sorelID);
}

}  // namespace shell
