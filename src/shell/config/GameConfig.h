#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tools/services/Singleton.h"

// Declared only, so that a user includes just the records it reads.
namespace building {
struct RoomsConfiguration;
}
namespace fight {
struct AnimationsConfiguration;
struct BeltColors;
struct CardConfig;
struct FightingConfig;
struct FightingModes;
struct FightingUIFeedback;
struct FTUEGames;
}  // namespace fight
namespace player {
enum class StaffDojo;
struct PlayerConfig;
struct SkinsConfiguration;
struct StaffConfiguration;
struct StaffData;
}  // namespace player
namespace progression {
struct DailyRewardsConfig;
struct GodBoxesConfiguration;
struct MissionSetData;
struct MissionsConfiguration;
struct NarrativesConfiguration;
struct RotativeRewardsConfig;
struct SeasonPassRewardsConfig;
}  // namespace progression
namespace social {
struct AvatarConfig;
struct BannerConfig;
}  // namespace social

namespace shell {

/// The registry of every configuration record: the backend's title data and the packaged settings.
/// References stay valid for the run.
class GameConfig : public engine::Component, public tools::Singleton<GameConfig> {
    Q_OBJECT
    QML_ELEMENT

public:
    GameConfig();
    ~GameConfig() override;

    /// The keys of the title documents, in the order in which they are read.
    static std::vector<std::string> TitleDataKeys();
    /// Takes all documents or none. Throws protocol::JsonError, naming the key, for a missing or unreadable one.
    static void SetTitleData(const std::map<std::string, std::string>& documents);
    static bool HasTitleData();

    // Title data. Asking before it has arrived throws.
    static player::PlayerConfig& PlayerConfig();
    static fight::FightingConfig& FightingConfig();
    static fight::FightingModes& FightingModes();
    static progression::DailyRewardsConfig& DailyRewards();
    static progression::SeasonPassRewardsConfig& SeasonPass();
    static progression::RotativeRewardsConfig& RotativeRewardsConfig();
    static fight::CardConfig& CardsConfig();
    static player::StaffConfiguration& StaffConfig();
    static building::RoomsConfiguration& RoomsConfig();
    static player::SkinsConfiguration& SkinsConfig();
    static social::BannerConfig& BannerConfig();
    static social::AvatarConfig& AvatarConfig();
    static progression::MissionsConfiguration& MissionsConfig();
    static progression::NarrativesConfiguration& NarrativesConfig();
    static progression::GodBoxesConfiguration& GodBoxConfig();
    static std::map<std::string, std::map<std::string, float>>& GachaProbabilities();
    static std::map<std::string, std::string>& GameVersionInTheStores();

    // Packaged settings, read from content/data when first asked for.
    static fight::BeltColors& BeltColors();
    static fight::FightingUIFeedback& FightingUiFeedback();
    static const fight::AnimationsConfiguration& AnimationsConfig();
    static const fight::FTUEGames& FTUEGames();

    /// The chapters of Vantor Zel, or those of Sorel Do for any other value.
    static std::vector<progression::MissionSetData>& GetMissionSetList(player::StaffDojo dojo);
    static progression::MissionSetData& GetMissionSetData(player::StaffDojo dojo, int index);

    /// Null until the saved game has loaded.
    const player::StaffData* StarterPackVantorStudent() const { return _starterPackVantorStudent; }
    const player::StaffData* StarterPackSorelStudent() const { return _starterPackSorelStudent; }
    /// An empty or unknown id leaves that dojo's student as it was.
    void SetStarterPackStudents(const std::string& vantorID, const std::string& sorelID);

private:
    struct TitleData;
    struct Packaged;

    static TitleData& Title();

    std::unique_ptr<TitleData> _title;
    std::unique_ptr<Packaged> _packaged;
    const player::StaffData* _starterPackVantorStudent = nullptr;
    const player::StaffData* _starterPackSorelStudent = nullptr;
};

}  // namespace shell
