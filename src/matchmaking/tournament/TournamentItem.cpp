/*
 * Turns a mode into a tile and, for an event, runs two countdowns one after the other on a single
 * timer. `Setup` has to come first, since the other steps use the mode and callbacks it stores.
 * Choosing takes two steps: `Select` opens the tile, and `ConfirmSelect` hands the mode to the
 * owner.
 */
#include "matchmaking/tournament/TournamentItem.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Texts.h"
#include "fight/config/FightModeConfig.h"
#include "player/backend/BackendTypes.h"
#include "tools/downloads/UIDownloadHandler.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"
#include "tools/time/TimerLabel.h"

namespace matchmaking {

void TournamentItem::Setup(const fight::FightModeConfig& mode, Actions actions) {
    _fightingMode = &mode;
    _actions = std::move(actions);

    // Names the kind of mode, so modes of one kind share their info text while the name above the
    // tile is their own.
    const std::string kindKey = "FightMode." + protocol::EnumName(mode.fightMode);
    _nameKey = QString::fromStdString(mode.nameKey);
    _name = QString::fromStdString(tools::Text("FightMode." + mode.nameKey));
    // The address is kept only if the picture exists; otherwise the view gets an empty string.
    _image = engine::Assets::Has(engine::AssetKind::Picture, mode.imgAddress) ? QString::fromStdString(mode.imgAddress)
                                                                              : QString();
    _energyRequirement = QString::fromStdString(engine::FormatNumber(mode.energyRequiredToFight));
    _infoTitle = QString::fromStdString(tools::Text(kindKey));
    _infoDescription = QString::fromStdString(tools::DialogueManager::GetDialogueWithSpecialSymbols(kindKey + ".Desc"));
    _isLocked = !mode.HasShownOnlyAfterTrigger();
    _cardRequirement = QString::fromStdString(_isLocked ? tools::Text("Common.Locked") : mode.CardRequirementText());
    _isEvent = mode.isEvent();
    // Reset before `SetupEvent`, which may set it again right away.
    _claiming = false;
    emit modeChanged();
    emit changed();
    if (_isEvent) {
        SetupEvent();
    }
}

void TournamentItem::SetupEvent() {
    const protocol::DateTime ending = _fightingMode->eventConfig->endingActiveTime;
    // If the fighting time is already over, claiming starts at once and the owner's
    // `onActiveEventTimeEnded` runs inside `Setup`.
    if (tools::Now() > ending) {
        OnClaimingEventState();
    } else {
        _eventTimer->Init(ending, true, [this] { OnClaimingEventState(); });
    }
}

void TournamentItem::OnClaimingEventState() {
    _claiming = true;
    // The new state is announced before the owner's callback runs.
    emit changed();
    player::RunIfSet(_actions.onActiveEventTimeEnded);
    _eventTimer->Init(_fightingMode->eventConfig->claimingActiveTime, true, _actions.onClaimingEventTimeEnded);
}

void TournamentItem::Select() {
    if (_isLocked) {
        return;
    }
    // Read before `onSelect`, which may close every tile, this one included. An open tile is
    // closed by the owner and stays closed; reading the state afterwards would open it again.
    const bool wasSelected = _selected;
    player::RunIfSet(_actions.onSelect);
    ToggleActiveOnSelect(!wasSelected);
}

void TournamentItem::ToggleActiveOnSelect(bool selected) {
    _selected = selected;
    emit changed();
}

void TournamentItem::ToggleInfo(bool shown) {
    _showingInfo = shown;
    emit changed();
}

void TournamentItem::ConfirmSelect() {
    if (_isLocked) {
        return;
    }
    const auto confirm = [this] { player::RunIfSet(_actions.onConfirmSelect, _fightingMode); };
    if (_isEvent) {
        // An event asks for its download first, and the owner hears of the choice only through
        // that callback.
        tools::TransitionManager::Instance()->DownloadHandler()->AskForDownload("event_" + _fightingMode->nameKey,
                                                                                engine::Guard(this, confirm));
    } else {
        confirm();
    }
}

}  // namespace matchmaking
