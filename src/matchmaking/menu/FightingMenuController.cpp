/*
 * Runs the fight menu as a stack of panels, `_steps`, whose last entry is the one on show.
 * Choosing a mode checks and previews its energy cost, then leads to the student panel, by way of
 * the tournament panel for an event. Choosing a student starts the search in `MatchmakingManager`,
 * whose callback spends the energy and opens the versus screen. `_processing` holds off navigation
 * while a panel loads, and `_matchReady` closes the way back once an opponent is there.
 */
#include "matchmaking/menu/FightingMenuController.h"

#include "building/assign/AssignStudentSceneController.h"
#include "building/skins/StudentSkinsSceneModel.h"
#include "fight/config/FightModeConfig.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/tournament/TournamentReminders.h"
#include "matchmaking/versus/VsScreenModel.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/deck/DeckManagementSceneModel.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/presence/PhotonChatManager.h"
#include "store/analytics/GameplayEvents.h"
#include "store/popups/NotEnoughEnergyPopupModel.h"
#include "store/screen/StoreSceneModel.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {

using tools::SceneIdentifier;

// The student panel gets its model first, because `ProcessMode` later writes the staff list into
// that same model. Only the model is set here; `GoTo` initializes the panel when it is needed.
engine::Routine FightingMenuController::InitializeScene() {
    _energyDisplay->Follow();

    auto students = std::make_shared<building::AssignStudentSceneModel>();
    students->OnAssign = [this](const building::Students& staff) { StartFindingMatch(staff.front()); };
    students->showDojo = player::VZProfile::Instance()->CurrentDojo();
    _assignStudentController->SetBaseModel(std::move(students));

    if (IsPreselected()) {
        OnSelectFightMode(Model()->preSelectedFightMode);
    } else {
        auto modes = std::make_shared<SelectTournamentSceneModel>();
        modes->OnSelectTournament = [this](const fight::FightModeConfig* mode) { OnSelectFightMode(mode); };
        _tournamentController->SetBaseModel(std::move(modes));
        co_await _tournamentController->InitializeScene();
    }
    // The stack still holds just `Modes`, so this announces step 0, for a preselected mode too.
    ActivateStep();
}

QString FightingMenuController::ChosenMode() const {
    return _selectedMode ? QString::fromStdString(_selectedMode->nameKey) : QString();
}

// A chosen mode stays until `StepBack` clears it, so a second tap during the energy count is
// ignored. Energy equal to the cost is enough: with a cost of 5, 5 passes and 4 brings up the
// offer. After the offer no mode is set, and the player can choose again.
void FightingMenuController::OnSelectFightMode(const fight::FightModeConfig* mode) {
    if (_selectedMode) {
        return;
    }
    if (player::PlayerProfile::Instance()->Energy() < mode->energyRequiredToFight) {
        OfferEnergy();
        return;
    }
    _selectedMode = mode;
    emit changed();
    StartCoroutine(ProcessMode());
}

// The cost is only previewed here. It is spent when the match is ready.
engine::Routine FightingMenuController::ProcessMode() {
    const int energy = player::PlayerProfile::Instance()->Energy();
    // The display must stop following first, or a change of the account would overwrite the
    // preview. With 12 energy and a cost of 5 it counts from 12 to 7 while the account still holds
    // 12.
    _energyDisplay->StopFollowing();
    _energyDisplay->RefreshEnergy(energy, energy - _selectedMode->energyRequiredToFight);
    co_await engine::Seconds(MenuEnergyDisplay::c_changeSeconds);

    // Filtered anew for each chosen mode, and before `GoTo` initializes the panel that reads the
    // list.
    _assignStudentController->Model()->staff = _selectedMode->staffFilter.FilterStafff();
    if (!_selectedMode->isEvent()) {
        co_await GoTo(Panel::Student);
        co_return;
    }
    auto tournament = std::make_shared<TournamentInfoSceneModel>();
    tournament->fightMode = _selectedMode;
    tournament->OnConfirmSelect = [this](const fight::FightModeConfig*) {
        StartCoroutine(GoTo(Panel::Student));
        // Ends the preview: the bar returns to what the account really holds.
        _energyDisplay->Follow();
    };
    _tournamentInfoController->SetBaseModel(std::move(tournament));
    co_await GoTo(Panel::Tournament);
}

void FightingMenuController::OfferEnergy() {
    store::NotEnoughEnergyPopupModel offer;
    offer.OnOk = engine::Guard(this, [this] { OpenStore(); });
    tools::OpenPopup(SceneIdentifier::NotEnoughEnergyPopUp, std::move(offer), {.useTransitionOverlay = true});
}

void FightingMenuController::OpenStore() {
    store::StoreSceneModel shop;
    shop.openOnCategory = store::StoreCategories::Currency;
    // `before` is captured as the store opens. If the player leaves with more, say 23 after 3, the
    // bar counts up from 3 to 23; otherwise it is left alone.
    shop.OnClose = engine::Guard(this, [this, before = player::PlayerProfile::Instance()->Energy()] {
        if (const int energy = player::PlayerProfile::Instance()->Energy(); energy > before) {
            _energyDisplay->RefreshEnergy(before, energy);
        }
    });
    tools::OpenPopup(SceneIdentifier::StoreScreen, std::move(shop));
}

// The panel is pushed only after its controller has initialized, so until then `CurrentPanel` is
// still the old one. `_processing` covers that gap against `GoBack` and a second `GoTo`, and the
// panel check keeps the same panel from being stacked twice.
engine::Routine FightingMenuController::GoTo(Panel panel) {
    if (_processing || CurrentPanel() == panel) {
        co_return;
    }
    _processing = true;
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    if (panel == Panel::Tournament) {
        co_await _tournamentInfoController->InitializeScene();
    } else {
        co_await _assignStudentController->InitializeScene();
    }
    GoForward(panel);
    tools::TransitionManager::Instance()->DisplayOverlay(false);
    _processing = false;
}

void FightingMenuController::GoForward(Panel panel) {
    _steps.push_back(panel);
    ActivateStep();
}

// Stopping the pending notice means that quick moves report only the panel where the player comes
// to rest. The step is the stack's depth when scheduled, less one: the student panel is step 1 for
// a plain mode, but 2 when the tournament panel precedes it.
void FightingMenuController::ActivateStep() {
    emit changed();
    emit panelChanged();
    _stepNotice.Stop();
    _stepNotice = engine::InvokeAfter(this, _panelEntrySeconds, [step = static_cast<int>(_steps.size()) - 1] {
        tools::CallEvent(tools::GameEvents::OnFightMenu_NextStep, tools::GeneralEventParams().With("Amount", step));
    });
}

void FightingMenuController::GoBack() {
    if (_processing || _matchReady) {
        return;
    }
    _energyDisplay->Follow();
    // A challenge has no mode list to return to, so leaving its earlier panels means calling it
    // off. From the search it steps back to the student panel like any other fight.
    if (IsPreselected() && CurrentPanel() != Panel::Search) {
        AskToCancelChallenge();
    } else if (CurrentPanel() == Panel::Modes) {
        Close();
    } else {
        StepBack();
    }
}

// Needs at least two steps. `GoBack` ensures this by closing the menu on `Modes`, the bottom
// entry.
void FightingMenuController::StepBack() {
    if (CurrentPanel() == Panel::Search) {
        CancelSearch();
        _assignStudentController->ClearSelectedStaff();
    }
    _steps.pop_back();
    if (CurrentPanel() == Panel::Modes) {
        // Without this `OnSelectFightMode` would ignore the next choice.
        _selectedMode = nullptr;
    }
    ActivateStep();
}

void FightingMenuController::AskToCancelChallenge() {
    shell::MasterPopupSceneModel question(tools::Text("CancelChallenge.Title"),
                                          tools::Text("CancelChallenge.Description"), engine::Guard(this, [this] {
                                              MatchmakingManager::Instance()->CancelChallenge();
                                              Close();
                                          }));
    question.OkButtonText = tools::Text("Common.Yes");
    question.pivot = "Mid";
    tools::OpenPopup(SceneIdentifier::SimpleOptionPopUp, std::move(question), {.useTransitionOverlay = true});
}

// Something else may close the menu, such as the friend's calling the fight off. No search outlives it.
void FightingMenuController::OnExit() {
    if (CurrentPanel() == Panel::Search && !_matchReady) {
        CancelSearch();
    }
}

// Everything the menu needs is set before `StartMatchmaking`, which for practice runs the callback
// before it returns. The picture and belt also precede `GoForward`, whose `changed` signal
// publishes them. TestDeck skips the search panel.
void FightingMenuController::StartFindingMatch(const Student& student) {
    _chosenStudent = QString::fromStdString(player::StaffConfiguration::GetStaffImageLargeAddress(*student));
    _chosenStudentBelt = student->GetBeltColorUI();
    if (_selectedMode->fightMode != fight::FightModeType::TestDeck) {
        GoForward(Panel::Search);
    }
    MatchmakingManager::Instance()->StartMatchmaking(student, _selectedMode,
                                                     engine::Guard(this, [this, student] { OnMatchReady(student); }));
}

void FightingMenuController::CancelSearch() {
    auto* match = MatchmakingManager::Instance();
    store::GameplayEvents::MatchmakingCancelledEvent();
    match->CancelMatchmaking();
    if (match->s_RoomName.empty()) {  // While a challenge is open the player stays busy.
        social::PhotonChatManager::Instance()->ChangeUserStatusFromPlayingToOnline();
    }
}

void FightingMenuController::OnMatchReady(const Student& student) {
    // Set before anything else, so that neither `GoBack` nor `OnExit` cancels the match that was
    // just found.
    _matchReady = true;
    if (_selectedMode->fightMode == fight::FightModeType::Tournament && _selectedMode->isEvent()) {
        RemindUntil(store::PushNotificationIdentifier::TournamentFight, _selectedMode->eventConfig->endingActiveTime);
    }
    tools::TransitionManager::SetEnableBackButton(false);
    // The one place where the cost is really paid; a search cancelled earlier costs nothing.
    player::PlayerProfile::Instance()->ModifyEnergy(-_selectedMode->energyRequiredToFight);

    auto* match = MatchmakingManager::Instance();
    const player::PublicProfileData& profile = player::VZProfile::Instance()->PublicProfile();
    VsScreenModel versus;
    versus.LocalStudent = student;
    versus.RemoteStudent = match->OpponentStudent();
    versus.LocalTrophy = profile.SelectedTrophy();
    versus.RemoteTrophy = match->s_opponentTrophy;
    versus.LocalTrophyAmount = profile.trophiesAmount;
    versus.RemoteTrophyAmount = match->s_opponentTrophyAmount;
    tools::OpenPopup(
        SceneIdentifier::VSScreen, std::move(versus),
        {.useTransitionOverlay = _selectedMode->fightMode == fight::FightModeType::TestDeck, .queueOnWorking = true});
}

void FightingMenuController::LoadStudentSkinScene(const QVariant& staffID) {
    const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(staffID.toString().toStdString());
    tools::OpenPopup(SceneIdentifier::SelectStudentSkin, building::StudentSkinsSceneModel(student));
}

// The deck screen takes the id itself, whereas the skin screen above is given the catalogue entry.
void FightingMenuController::LoadStudentDeckScene(const QVariant& staffID) {
    progression::DeckManagementSceneModel deck;
    deck.startingStudent = staffID.toString().toStdString();
    tools::OpenPopup(SceneIdentifier::DeckManagerScreen, std::move(deck));
}

}  // namespace matchmaking
