/*
 * Shows a student's current and next level and performs the level-up. ConfigureLevel fills the
 * panels and the cost, on which the button check relies. LevelUp then changes the state, fills the
 * duplicate panels and starts the animation, holding the back key until EnableBackButton or the
 * scene's destruction releases it.
 */
#include "building/students/StudentLevelUpSceneController.h"

#include "building/room_screens/OfferCoins.h"
#include "player/account/PlayerProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/audio/AudioManager.h"
#include "tools/scenes/TransitionManager.h"

namespace building {

engine::Routine StudentLevelUpSceneController::InitializeScene() {
    ConfigureLevel();
    const std::string opening = _levelUpAnimator->StateName();
    // Waits while the opening state plays, as at time 0.4, and ends at 1 or once the animator has
    // moved to another state.
    co_await engine::While([&] { return _levelUpAnimator->IsName(opening) && _levelUpAnimator->NormalizedTime() < 1; });
}

void StudentLevelUpSceneController::ConfigureLevel() {
    const player::StaffState& student = *Model()->Student;
    _staffName = QString::fromStdString(Model()->staffName);
    _portrait = QString::fromStdString(player::StaffConfiguration::GetStaffImageLargeAddress(student));
    ShowBelt(student);
    _currentLevel->ShowCurrentLevel(student);
    const auto next = student.NextUpgrade();
    _nextLevel->SetActive(next.has_value());
    // At the top level the cost stays 0 and the panel is hidden, since ShowNextLevel needs an
    // upgrade to show.
    if (next) {
        _nextLevel->ShowNextLevel(student);
        _costValue = next->cost;
        _lacksExperience = !student.CanUpgrade();
    }
    emit shown();
    CheckForLevelUpButton();
}

void StudentLevelUpSceneController::PostInitialization() {
    // A disabled button on a student who can upgrade means that coins are short, as with 300 for a
    // cost of 500. The button is checked again through the callback.
    if (!_levelUpButton->Interactable() && Model()->Student->CanUpgrade()) {
        StartCoroutine(OfferCoins(this, [this] { CheckForLevelUpButton(); }));
    }
}

void StudentLevelUpSceneController::CheckForLevelUpButton() {
    _levelUpButton->SetInteractable(Model()->Student->CanUpgrade() &&
                                    player::PlayerProfile::Instance()->SoftCurrency() >= _costValue);
}

void StudentLevelUpSceneController::LevelUp() {
    player::StaffState& student = *Model()->Student;
    if (!student.LevelUp()) return;
    _levelUpButton->SetInteractable(false);
    _holdsBackKey = true;
    tools::TransitionManager::HoldBackKey(this, true);
    ShowBelt(student);
    // The state has already moved on. From level 3 the first panels still show 3 and 4, while the
    // duplicates show 4 and 5.
    _currentLevelDuplicate->ShowCurrentLevel(student);
    if (!student.IsInMaxLevel()) _nextLevelDuplicate->ShowNextLevel(student);
    shell::PlaySFX(shell::AudioID::StaffLevelUp);
    // Set before the trigger, so that the animator has it when the transition starts.
    _levelUpAnimator->SetBool("MaxLevel", student.IsInMaxLevel());
    _levelUpAnimator->SetTrigger("LevelUp");
}

void StudentLevelUpSceneController::ShowBelt(const player::StaffState& student) {
    _portraitBelt = student.GetBeltColorUI();
    emit beltChanged();
}

void StudentLevelUpSceneController::EnableBackButton() {
    _holdsBackKey = false;
    tools::TransitionManager::HoldBackKey(this, false);
}

void StudentLevelUpSceneController::OnDestroy() {
    // Releases the key if the scene goes before the animation has ended.
    if (_holdsBackKey) EnableBackButton();
}

}  // namespace building
