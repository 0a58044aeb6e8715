/*
 * Checks a proposed name locally, sends it to the backend if it passes, and turns a refusal from
 * either side into the same kind of notification. One flag, `nameSent`, ties the steps together:
 * it is set when a name is taken up, and cleared by the backend's name update or by the callbacks
 * of the notice. Until then further names are ignored.
 */
#include "social/name/PlayerNameHandler.h"

#include <algorithm>

#include "player/backend/PlayFabManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/names/BadWordFilter.h"
#include "tools/scenes/TransitionManager.h"

namespace social {
namespace {

// Counted in code points, while the minimum counts UTF-16 units: a letter outside the basic plane
// is one towards this limit and two towards the other.
constexpr qsizetype kMaxNameCharacters = 25;

/// Shows as nothing, or moves the text around it, in other players' lists.
bool CannotBeShown(uint character) {
    switch (QChar::category(character)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        // The ordinary space is the one space separator let through; a no-break space, for
        // instance, is refused.
        case QChar::Separator_Space: return character != ' ';
        default: return false;
    }
}

}  // namespace

void PlayerNameHandler::Awake() {
    player::PlayFabManager::OnDisplayNameFailed.Subscribe(
        this, [this](const protocol::PlayFabError& error) { OnInvalidName(error); });
    player::PlayFabManager::OnDisplayNameUpdate.Subscribe(this, [this](const std::string&) { nameSent = false; });
}

std::string PlayerNameHandler::RefusalOf(const std::string& name) const {
    const QString lowerCase = QString::fromStdString(name).toLower();
    const QList<uint> characters = lowerCase.toUcs4();
    if (lowerCase.size() < _minCharLimit) return lowerCase.isEmpty() ? "PlayerName.Empty" : "PlayerName.TooShort";
    if (characters.size() > kMaxNameCharacters) return "PlayerName.TooLong";
    if (std::ranges::any_of(characters, CannotBeShown)) return "PlayerName.Unshowable";
    // `none_of` also holds for an empty list, so with a minimum of 0 an empty name is still
    // refused here.
    if (std::ranges::none_of(characters, [](uint character) { return QChar::isLetterOrNumber(character); })) {
        return "PlayerName.NoLetter";
    }
    if (lowerCase == QString::fromStdString(player::PlayFabManager::c_NonLoggedPlayerName()).toLower()) {
        return "PlayerName.Default";
    }
    if (tools::BadWordFilter::Instance()->HasBadWord(lowerCase.toStdString(), true)) {
        return "PlayerName.Offensive.Desc";
    }
    return {};
}

void PlayerNameHandler::ValidateAndSendName(const std::string& name) {
    if (nameSent) return;
    // Set before the check, so that a local refusal also blocks new tries until its notice is
    // answered.
    nameSent = true;
    if (const std::string refusal = RefusalOf(name); refusal.empty()) {
        // The name goes out as typed; the lower-case copy serves the checks alone.
        player::PlayFabManager::Instance()->UpdateDisplayName(name);
    } else {
        OnInvalidName(refusal);
    }
}

void PlayerNameHandler::OnInvalidName(const protocol::PlayFabError& error) {
    switch (error.code) {
        case protocol::PlayFabErrorCode::NameTaken: OnInvalidName("PlayerName.Duplicated"); break;
        case protocol::PlayFabErrorCode::InvalidName: OnInvalidName("PlayerName.Unshowable"); break;
        default: OnInvalidName("PlayerName.NotSent"); break;
    }
}

void PlayerNameHandler::OnInvalidName(const std::string& reasonKey) {
    // Given to the notice for both of its callbacks, so that either one lets the player try again.
    const auto allowAnotherTry = engine::Guard(this, [this] { nameSent = false; });
    const shell::MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text(reasonKey), allowAnotherTry,
                                              allowAnotherTry);
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, notice, {.queueOnWorking = true});
}

}  // namespace social
