/*
 * Fills a student widget in two passes: catalogue data first, then the player's state with level,
 * statistics and availability. The second pass relies on the id stored by the first. A rest
 * countdown is kept as an end time and a student id, so it can start whenever the timer widget is
 * supplied. When it runs out, the profile is updated and only the availability is drawn again.
 */
#include "player/widgets/StaffUIPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "fight/config/FightingConfig.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/widgets/OptionalWidgets.h"
#include "player/widgets/StaffUIConfiguration.h"
#include "shell/config/GameConfig.h"

namespace player {

using optional_widgets::Show;
using optional_widgets::Write;

namespace {

/// A key may hold another player's skin id, so one that names nothing just leaves the picture empty.
void ShowPicture(engine::Picture* picture, const std::string& key, const StaffUIPresenter::ImageAction& onShown = {}) {
    if (!picture) return;
    const bool exists = engine::Assets::Has(engine::AssetKind::Picture, key);
    // An unknown key clears the picture, so a reused widget does not keep the last student's
    // image, and the callback is skipped.
    picture->SetKey(exists ? key : "");
    if (exists) RunIfSet(onShown, picture);
}

}  // namespace

void StaffUIPresenter::InitStaff(const StaffData& staffData, const ImageAction& onImageLoaded) {
    const auto state = staffData.StaffState();
    SetupStaffData(staffData, state.get(), onImageLoaded);
    SetupStaffState(state.get());
}

void StaffUIPresenter::InitStaff(const StaffState& staffState, const ImageAction& onImageLoaded) {
    const StaffData* data = staffState.StaffData();
    // Returning here leaves the widget as it was.
    if (!data) return spdlog::error("The student {} cannot be shown: the catalogue has no such student", staffState.id);
    SetupStaffData(*data, &staffState, onImageLoaded);
    SetupStaffState(&staffState);
}

void StaffUIPresenter::SetupStaffData(const StaffData& staffData, const StaffState* state,
                                      const ImageAction& onImageLoaded) {
    using Catalogue = StaffConfiguration;
    Write(staffName, Catalogue::GetStaffName(staffData));
    Write(staffDojo, Catalogue::GetStaffDojo(staffData));

    const std::vector<std::string> moves = Catalogue::GetComboMoveImageAddress(staffData);
    // The loop runs over the widgets, not the moves: with 3 moves and 5 pictures the last two are
    // cleared, and surplus moves are not shown.
    for (qsizetype index = 0; index < _comboImages.size(); ++index) {
        ShowPicture(_comboImages[index], index < std::ssize(moves) ? moves[index] : "");
    }
    if (useBigImage) {
        // Only the large portrait follows the selected skin; the medium one depends on the
        // catalogue data alone. The callback can run twice, once for the portrait and once for the
        // dojo picture.
        ShowPicture(staffImage, Catalogue::GetStaffImageLargeAddress(staffData, state ? state->selectedSkinID : ""),
                    onImageLoaded);
        ShowPicture(staffDojoImage, Catalogue::GetStaffDojoImageLargeAddress(staffData), onImageLoaded);
    } else {
        ShowPicture(staffImage, Catalogue::GetStaffImageMediumAddress(staffData), onImageLoaded);
        ShowPicture(staffDojoImage, Catalogue::GetStaffDojoImageMediumAddress(staffData), onImageLoaded);
    }

    const StaffColorBundle colours = StaffUIConfiguration::Packaged().GetColorCodeForStaff(staffData);
    _staffID = QString::fromStdString(staffData.id);
    _dojoColor = colours.dojo;
    _rarityColor = colours.rarity;
    emit staffChanged();
}

void StaffUIPresenter::SetupStaffState(const StaffState* state) {
    // A student who is not owned looks like a new recruit, so that a recycled widget keeps nothing of the last one.
    const StaffState recruit(_staffID.toStdString(), 0, false);
    const StaffState& shown = state ? *state : recruit;

    ShowLevel(shown);
    Write(wins, shown.gamesWon);
    Write(lose, shown.gamesLost);
    if (shown.StaffData()) {
        // Health is the common base plus the extra of the current upgrade, so 100 and 15 show 115.
        Write(staffHP,
              shell::GameConfig::FightingConfig().PlayerHealth + shown.SpecificCurrentUpgrade().fighterExtraHealth);
        Write(punchBonus, shown.GetDamageBonifier(fight::CardType::Punch));
        Write(kickBonus, shown.GetDamageBonifier(fight::CardType::Kick));
        Write(grappleBonus, shown.GetDamageBonifier(fight::CardType::Grapple));
    }
    SetupStaffSpecialStates(shown);
}

void StaffUIPresenter::ShowLevel(const StaffState& state) {
    Write(staffLevel, state.NaturalLevel());
    _beltColor = state.GetBeltColorUI();
    if (staffLevelBelt) staffLevelBelt->SetColor(_beltColor);
    emit staffChanged();

    Show(levelUpButton, state.CanUpgrade());
    Show(maxLevel, state.IsInMaxLevel());
    // The experience display gives way only to a widget that exists. If an upgrade is possible but
    // there is no level-up button, it stays visible.
    Show(xpContainer, !(levelUpButton && state.CanUpgrade()) && !(maxLevel && state.IsInMaxLevel()));
    if (const auto next = state.NextUpgrade()) {
        SetUpgradeProgressBar(static_cast<float>(state.XP), static_cast<float>(next->xp));
    }
}

void StaffUIPresenter::SetUpgradeProgressBar(float amount, float nextUpgrade) {
    // 30 of 120 fills a quarter, and anything beyond the target stays at 1. A target of 0 shows a
    // full bar and avoids the division.
    if (upgradeProgressBar)
        upgradeProgressBar->SetValue(nextUpgrade > 0 ? std::clamp(amount / nextUpgrade, 0.0f, 1.0f) : 1);
    Write(upgradeProgressLabel, fmt::format("{}/{}", std::lround(amount), nextUpgrade));
}

void StaffUIPresenter::SetupStaffSpecialStates(const StaffState& state) {
    ShowAvailability(state);
    // The end time and the id must be stored before the countdown starts, which reads both.
    _restUntil = state.isOutOfAction ? std::optional(state.outOfActionUntil) : std::nullopt;
    _restingID = state.id;
    StartRestCountdown();
}

void StaffUIPresenter::SetOutOfActionTimer(tools::TimerLabel* timer) {
    OutOfActionTimer = timer;
    // The timer may be supplied after the student was set up, so the stored rest is applied to it
    // now.
    StartRestCountdown();
}

void StaffUIPresenter::StartRestCountdown() {
    if (!OutOfActionTimer) return;
    if (_restUntil) {
        // The id is captured by value, because the widget may show another student by the time the
        // countdown ends.
        OutOfActionTimer->Init(*_restUntil, true, engine::Guard(this, [this, id = _restingID] { OnRestOver(id); }));
    } else {
        // Stops a countdown that may still run for the student shown before.
        OutOfActionTimer->Stop();
    }
}

void StaffUIPresenter::ShowAvailability(const StaffState& state) {
    // as_const keeps the loop from detaching, and so copying, a shared QList.
    for (engine::Picture* picture : std::as_const(_recolorOnState)) picture->SetColor(state.StateColor());
    Show(_showOnBusy, state.isBusy);
    Show(_showOnOutOfAction, state.isOutOfAction);
    Show(_hideOnUnavailable, !state.IsUnavailable());
    _busy = state.isBusy;
    _outOfAction = state.isOutOfAction;
    _stateColor = state.StateColor();
    emit availabilityChanged();
}

void StaffUIPresenter::OnRestOver(const std::string& staffID) {
    const auto student = VZProfile::FindOwnedStaff(staffID);
    // The countdown may end after the widget has moved on to another student, or for one the
    // player does not own; neither may change the profile or the display.
    if (!student || _staffID.toStdString() != staffID) return;
    // Forgetting the end time means that a timer supplied later is stopped and does not start on a
    // finished rest.
    _restUntil.reset();
    // The profile is changed before drawing, since ShowAvailability reads the student's flags.
    VZProfile::Instance()->SetStaffOutOfAction(staffID, false);
    ShowAvailability(*student);
}

// Changes the display only and leaves the student's isBusy alone. Any later ShowAvailability
// brings the real state back, so a caller has to repeat this after each InitStaff.
void StaffUIPresenter::ForceStaffNotBusyState() {
    for (engine::Picture* picture : std::as_const(_recolorOnState)) picture->SetColor(StaffState::NormalColor);
    Show(_showOnBusy, false);
    _busy = false;
    _stateColor = StaffState::NormalColor;
    emit availabilityChanged();
}

}  // namespace player
