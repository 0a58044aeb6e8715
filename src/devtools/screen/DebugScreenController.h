#pragma once

#include <filesystem>
#include <optional>

#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "tools/scenes/SceneController.h"

namespace fight {
struct CompleteCardState;
}
namespace progression {
struct Requirement;
}
namespace player {
struct StaffState;
}

namespace devtools {

/// The debug screen's commands. Most read the one text field, where an empty text picks a default; a text that makes
/// no sense is logged and changes nothing. The bodies are split by the same subjects as the declarations.
class DebugScreenController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::InputField* genericInput MEMBER _genericInput REQUIRED)
    Q_PROPERTY(engine::Label* currentLevelPlaying MEMBER _currentLevelPlaying REQUIRED)
    Q_PROPERTY(QQuickItem* saveFileScreen MEMBER _saveFileScreen REQUIRED)
    Q_PROPERTY(engine::Label* savefilePathText MEMBER _savefilePathText REQUIRED)
    Q_PROPERTY(engine::InputField* saveFileNameInput MEMBER _saveFileNameInput REQUIRED)
    Q_PROPERTY(engine::Toggle* debugDeck MEMBER _debugDeck REQUIRED)
    Q_PROPERTY(engine::Toggle* testingAds MEMBER _testingAds REQUIRED)

public:
    /// The progress profile looks at its timers again when it is raised. No command moves the clock.
    static inline engine::Event<> OnTimeSkipped;

    static bool& useDebugDeck();

    engine::Routine InitializeScene() override;

public slots:
    // Grants
    void GiveSC();
    void GiveHC();
    void GiveEnergy();
    void GiveStamps();
    void GiveStars();
    void EarnMedals();
    void GetCollectionItem();
    void UnlockAllItems();
    void RequestCardGacha();
    void RequestGacha();

    // Students and cards. A card is named "Jab.0": its id and its class.
    void GiveStaff();
    void GiveAllStaffSkins();
    void GetXPForStaff();
    void LevelUpStaff();
    void SetLevelAllStaff();
    void PrintCardInfo();
    void GiveCardDuplicates();
    void LevelUpCard();
    void SetLevelAllCards();
    void toggleDebugDeck(bool isOn) { useDebugDeck() = isOn; }

    // Progress
    void ChangeDojo();
    void GoToChapter();
    void CompleteMissions();
    void SkipFTUE();
    void SkipFight();
    void GoToNextTournamentTier();
    void ResetTournaments();
    void ResetDailyReward(bool seasonPass);
    void ForceNextDailyReward(bool seasonPass);

    // Trials of screens and services
    void SelectLanguage();
    void TriggerEventSequence();
    void TestRewardScreen();
    void TestPushNotifications();
    void TestQTE();
    void TestForceUpdate();
    void TestDisconnectPopup();
    void TestVSFight();
    void SendChallenge();
    void ToggleTestingAds(bool isOn);
    void RequestRewardVideoAd();
    void RequestInterstitialVideoAd();
    void ResetAdCounter();

    // Dumps of the saved game
    void OpenSaveFileScreen();
    void BackToMainScreen() { _saveFileScreen->setVisible(false); }
    void CreateSaveDump();
    void LoadSaveDump();

    // The game has no way to do these, so they change nothing.
    void TimeSkip() { Close(); }
    void ClaimAllSeasonPass() { Close(); }
    void DeletePlayer() {}
    void ResetStarterPack() {}
    void ShowMediationTestSuite() {}

private:
    std::string Input() const { return _genericInput->Text(); }
    /// The number in the field, or `fallback` when it is empty.
    std::optional<int> Number(std::optional<int> fallback = {}) const;
    /// The owned student or card that the field names; all of them when it is empty.
    std::vector<player::StaffState*> ChosenStudents() const;
    std::vector<fight::CompleteCardState*> ChosenCards(bool reportMissing) const;
    std::optional<std::filesystem::path> DumpPath() const;

    engine::InputField* _genericInput = nullptr;
    engine::Label* _currentLevelPlaying = nullptr;
    QQuickItem* _saveFileScreen = nullptr;
    engine::Label* _savefilePathText = nullptr;
    engine::InputField* _saveFileNameInput = nullptr;
    engine::Toggle* _debugDeck = nullptr;
    engine::Toggle* _testingAds = nullptr;
};

/// The whole of `text` as a number from `lowest` to `highest`; otherwise nothing, with a warning.
std::optional<int> ParseNumber(std::string_view text, int lowest, int highest);
/// Feeds the requirement's statistic, and those that play would have raised with it, until the requirement is met.
void MeetRequirement(const progression::Requirement& requirement);

}  // namespace devtools
