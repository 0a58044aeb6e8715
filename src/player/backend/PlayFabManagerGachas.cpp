/*
 * Asks the backend to draw gachas and card packs, grants what comes back and opens the related
 * pop-ups. A request can be recorded in a pending list on the account before it is sent, and its
 * entry is removed only after the rewards are granted, so a failed request stays listed and can be
 * asked for again. OpenGacha handles one draw by id, RequestCardGacha a batch of packs with
 * optional students.
 */
#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/backend/CatalogRewards.h"
#include "player/backend/FunctionResult.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "progression/packs/RewardRevealCardGachaSceneModel.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace player {
namespace {

/// One row of what the backend drew.
struct GachaItem {
    std::string id;
    int amount = 0;
    int weight = 0;
};
// Lists the members for code that reads them by name through Boost.Describe. A field added to the
// struct has to be added here too.
BOOST_DESCRIBE_STRUCT(GachaItem, (), (id, amount, weight))

template <class T>
void EraseFirst(std::vector<T>& values, const T& value) {
    // Removes one match only: if the same gacha is pending twice, opening it once leaves the other
    // entry in place. A value that is not found changes nothing.
    if (const auto found = std::ranges::find(values, value); found != values.end()) values.erase(found);
}

// The contexts set the number of packs. A student that is missing or empty becomes nullopt:
// contexts A, B, C with students "x", "" give (A, x), (B, none), (C, none). Students beyond the
// last context are ignored.
std::vector<PendingCardGacha> PairPacks(const std::vector<std::string>& contexts,
                                        const std::vector<std::string>& students) {
    std::vector<PendingCardGacha> packs;
    for (std::size_t index = 0; index < contexts.size(); ++index) {
        const bool hasStudent = index < students.size() && !students[index].empty();
        packs.push_back({contexts[index], hasStudent ? std::optional(students[index]) : std::nullopt});
    }
    return packs;
}

progression::RewardsBundle GrantCards(const std::vector<GachaItem>& rows) {
    progression::RewardsBundle pack;
    for (const GachaItem& row : rows) {
        progression::Reward& card = pack.rewards.emplace_back();
        card.Type = progression::RewardType::Card;
        card.ID = row.id;
        card.Qty = row.amount;
    }
    // The returned pack has already been granted, so callers should only display it and not grant
    // it again.
    GrantWhatCanBeGranted(pack);
    return pack;
}

}  // namespace

void PlayFabManager::OpenGacha(const std::string& ID, bool addToPending, std::function<void(bool)> onEnded) {
    PlayerProfile& account = *PlayerProfile::Instance();
    // Pass false when repeating a draw that is already on the list, otherwise a second entry is
    // added and one of them remains after success.
    if (addToPending) {
        account.PendingGachas.push_back(ID);
        account.PartialSave("PendingGachas");
    }

    const auto grant = [&account, ID, onEnded](const std::vector<GachaItem>& rows) {
        spdlog::info("Gacha Opened: {}", ID);
        progression::RewardsBundle prizes;
        for (const GachaItem& row : rows) prizes.rewards.push_back(RewardOfCatalogItem(row.id, row.amount));
        GrantWhatCanBeGranted(prizes);
        prizes.StackGacha();
        // The entry goes only after the grant, so an interruption before this point leaves the
        // draw listed instead of losing it.
        EraseFirst(account.PendingGachas, ID);
        account.PartialSave("PendingGachas");
        RunIfSet(onEnded, true);
    };
    const auto fail = [onEnded](const protocol::PlayFabError& error) {
        OnPlayFabError(error);
        OnGachaFailed.Raise();
        RunIfSet(onEnded, false);
    };
    // fail is given both to RequiredResult and to the call itself, so an answer without a usable
    // result ends like a failed request: the event is raised, onEnded gets false and the pending
    // entry stays.
    ExecuteFunction("openGacha", {{"gachaID", ID}}, RequiredResult<std::vector<GachaItem>>(grant, fail), fail);
}

void PlayFabManager::RequestCardGacha(std::vector<std::string> context, std::vector<std::string> studentsID,
                                      ResultAction<Bundles> OnCardsReceived, ErrorAction OnCardsFail,
                                      bool addToPending) {
    PlayerProfile& account = *PlayerProfile::Instance();
    const std::vector<PendingCardGacha> packs = PairPacks(context, studentsID);
    if (addToPending) {
        account.PendingCardGachas.insert(account.PendingCardGachas.end(), packs.begin(), packs.end());
        account.PartialSave("PendingCardGachas");
    }
    std::vector<std::string> validCards;
    for (const auto& [id, classes] : VZProfile::OwnedCards()) validCards.push_back(id);

    using Dealt = std::vector<std::vector<GachaItem>>;
    const auto grant = [&account, packs, OnCardsReceived](const Dealt& dealt) {
        Bundles bundles;
        // The answer holds one list of rows per pack, and each becomes its own bundle, so the
        // packs can be revealed separately.
        for (const auto& rows : dealt) bundles.push_back(GrantCards(rows));
        // Entries are matched by value, context together with student, so packs that other
        // requests added in the meantime keep their place.
        for (const PendingCardGacha& pack : packs) EraseFirst(account.PendingCardGachas, pack);
        account.PartialSave("PendingCardGachas");
        RunIfSet(OnCardsReceived, bundles);
    };
    // Unlike in OpenGacha, nothing is reported here: the caller decides what to do with the error.
    // The pending entries stay.
    const auto fail = [OnCardsFail](const protocol::PlayFabError& error) { RunIfSet(OnCardsFail, error); };
    ExecuteFunction("getCardGacha", {{"context", context}, {"students", studentsID}, {"validCards", validCards}},
                    RequiredResult<Dealt>(grant, fail), fail);
}

void PlayFabManager::DisplayCardPacks(Bundles packs, std::vector<std::string> contexts, Action onClose) {
    progression::RewardRevealCardGachaSceneModel model;
    model.gachas = std::move(packs);
    model.contexts = std::move(contexts);
    model.OnCloseCallback = std::move(onClose);
    tools::OpenPopup(tools::SceneIdentifier::RewardsGachaScreen, std::move(model),
                     {.useTransitionOverlay = true, .queueOnWorking = true});
}

// Takes the transition overlay down before the notice is opened. onClose is passed for both of the
// model's callbacks, so the caller continues in the same way from either.
void PlayFabManager::ReportDelayedCardPacks(const std::string& descriptionKey, Action onClose) {
    tools::TransitionManager::Instance()->DisplayOverlay(false);
    tools::OpenPopup(
        tools::SceneIdentifier::NotificationPopUp,
        shell::MasterPopupSceneModel(tools::Text("Common.Attention"), tools::Text(descriptionKey), onClose, onClose),
        {.queueOnWorking = true});
}

}  // namespace player
