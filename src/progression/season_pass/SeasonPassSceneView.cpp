/*
 * Fills the season's template with texts, price and day items, and then answers taps, holds and
 * purchases. Initialize runs first, since the other steps read the season it stores; it describes
 * the season, creates the days and announces all the texts with one signal. Days outside the
 * visible part of the list are dressed later, one for each Update. A purchase comes back through
 * the profile's event, not through the store's callback.
 */
#include "progression/season_pass/SeasonPassSceneView.h"

#include <QDate>
#include <QLocale>
#include <QtQuick/private/qquickpositioners_p.h>
#include <algorithm>
#include <span>

#include "engine/assets/Assets.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/season_pass/SeasonPassRecoveryModel.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/purchase/IAPManager.h"
#include "store/vip/VIPSubscriptionSceneController.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace progression {

namespace {

constexpr int kVipScreenDepth = 48;

template <class... Args>
QString SeasonText(const std::string& key, const Args&... args) {
    return QString::fromStdString(tools::DialogueManager::GetDialogueWithSpecialSymbols(key, args...));
}

QString ShortDate(protocol::DateTime moment) {
    return QLocale().toString(QDate(moment.Year(), moment.Month(), moment.Day()), QLocale::ShortFormat);
}

}  // namespace

void SeasonPassSceneView::Initialize(const SeasonPassRewardData& season) {
    // Only the address is kept, so the season has to outlive this view.
    _seasonPass = &season;
    player::VZProfile& profile = *player::VZProfile::Instance();
    profile.OnSeasonPassBought.Subscribe(this, &SeasonPassSceneView::OnSeasonPassBought);
    _bought = profile.LastSeasonPassBought();
    // If the store has no such item, the price and the pass text stay empty.
    if (const auto item = store::PlayFabStoreInfo::Create(SeasonPassSceneController::c_seasonPassItemID)) {
        _price = QString::fromStdString(item->PrintablePrice());
        _passInfo = SeasonText(item->NameLocKey() + ".Desc");
    }
    DescribeSeason();
    CreateDays();
    emit changed();
}

void SeasonPassSceneView::DescribeSeason() {
    const std::string& id = _seasonPass->id;
    _seasonName = SeasonText("SeasonPass.Name." + id);
    _startingDate = ShortDate(_seasonPass->startDate);
    // The season ends as its last day does, so the date shown is that day's, not the next one's.
    _endingDate = ShortDate(_seasonPass->endDate - protocol::TimeSpan::FromSeconds(1));

    const int daysLeft = _seasonPass->GetDaysLeftToClaimFinalReward(tools::Now());
    // A negative count means that the claim period after the season's end is not running, so the
    // ordinary day number is shown; DaysPassed counts from 0, hence the added 1.
    if (daysLeft < 0) {
        _finalRewardText = SeasonText("SeasonPass.FinalReward." + id);
        _currentDayText = SeasonText("DailyLogin.Day", DailyRewardManager::Instance()->DaysPassed() + 1);
    } else {
        _finalRewardText = SeasonText("SeasonPass.LastDaysMessage." + id);
        _currentDayText =
            SeasonText(daysLeft == 1 ? "SeasonPass.DaysLeft.Singular" : "SeasonPass.DaysLeft.Plural", daysLeft);
    }
}

void SeasonPassSceneView::CreateDays() {
    const int last = _seasonPass->LastIndex();
    for (int index = 0; index <= last; ++index) {
        // The final day is an item the scene already holds; the others are made from the template
        // inside the row.
        auto* day = index == last ? _finalDay : engine::Instantiate<SeasonPassItem>(_dayTemplate, _daysContainer);
        day->Initialize(_seasonPass->rewardsPerDay[index], index);
        day->OnPressLostItem.Subscribe(this, [this] { ShowRecoveryPopUp(false); });
        day->OnHold.Subscribe(this, &SeasonPassSceneView::ShowSeasonPassItemInfo);
        day->OnHoldEnded.Subscribe(this, &SeasonPassSceneView::HideSeasonPassItemInfo);
        // Items are kept in day order with the final one at the back; scrolling and dressing both
        // rely on that.
        _rewardsPresenters.push_back(day);
    }
    // With the final day alone the row has no items, and the index below would become -1.
    if (last < 1) return;

    // A positioner normally places its children later, so without this the new days would have no
    // proper places yet for the scrolling and the sight test that follow.
    if (auto* row = qobject_cast<QQuickBasePositioner*>(_daysContainer)) row->forceLayout();
    // The final day is not in the row, so the target stops at the one before it: with 7 days and 9
    // passed, index 5.
    _scrollRect->ScrollTo(_rewardsPresenters[std::min(DailyRewardManager::Instance()->DaysPassed(), last - 1)]);
    DressDaysInSight();
}

void SeasonPassSceneView::DressDaysInSight() {
    // The days in sight get their looks now, and the rest one a frame, nearest first, so that the screen's first
    // frame neither makes nor decodes the days it does not show.
    const QRectF sight = _scrollRect->boundingRect();
    const auto placeOf = [this](const SeasonPassItem* day) {
        return day->mapRectToItem(_scrollRect, day->boundingRect());
    };
    _daysToDress.clear();
    // Leaves out the final day. The list must not be empty here, or the size minus one would wrap
    // around; CreateDays returns early before that can happen.
    for (SeasonPassItem* day : std::span(_rewardsPresenters).first(_rewardsPresenters.size() - 1)) {
        // A list that has no size yet cannot tell what is in sight, so then all its days are
        // dressed at once.
        if (sight.isEmpty() || placeOf(day).intersects(sight)) {
            day->setProperty("dressed", true);
        } else {
            _daysToDress.push_back(day);
        }
    }
    // Farthest first, because Update takes from the back: distances 100, 300 and 200 are stored as
    // 300, 200, 100, and 100 is dressed next.
    std::ranges::sort(_daysToDress, std::ranges::greater(), [&](const SeasonPassItem* day) {
        return std::abs(placeOf(day).center().x() - sight.center().x());
    });
}

void SeasonPassSceneView::Update() {
    if (_daysToDress.empty()) return;
    _daysToDress.back()->setProperty("dressed", true);
    _daysToDress.pop_back();
}

void SeasonPassSceneView::RefreshDays() {
    for (SeasonPassItem* day : _rewardsPresenters) day->RefreshState();
}

void SeasonPassSceneView::ShowRecoveryPopUp(bool queue) {
    SeasonPassRecoveryModel model;
    // The cap keeps the final day off the list, and today is not on it either: with 7 days and 3
    // passed, indexes 0 to 2 are looked at; with 9 passed, 0 to 5.
    model.seasonPassLost =
        _seasonPass->SeasonPassLost(std::min(DailyRewardManager::Instance()->DaysPassed(), _seasonPass->LastIndex()));
    if (!player::VZProfile::Instance()->LastSeasonPassBought() || model.seasonPassLost.empty()) return;

    // The popup may still report after this view is gone, so the callback is tied to the view's
    // life.
    model.OnRecoveryBought = engine::Guard(this, [this] { RefreshDays(); });
    tools::OpenPopup(tools::SceneIdentifier::DayRecoveryPopUp, std::move(model), {.queueOnWorking = queue});
}

void SeasonPassSceneView::BuySeasonPass() {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    // The callback captures nothing of the view and lifts the overlay whatever the result.
    store::IAPManager::Instance()->Purchaser()->BuyProductByID(SeasonPassSceneController::c_seasonPassItemID, [](bool) {
        tools::TransitionManager::Instance()->DisplayOverlay(false);
    });
}

// The days gone by were granted with the pass, before this hears of it.
void SeasonPassSceneView::OnSeasonPassBought() {
    // Written through the property so that the bindings hear of the change; Initialize can set the
    // field directly because it emits the signal itself.
    setProperty("bought", true);
    RefreshDays();
}

void SeasonPassSceneView::ShowSeasonPassItemInfo(int dayIndex) {
    const std::string stem = fmt::format("SeasonPass.{}.{}", _seasonPass->id, dayIndex);
    _dayTitle = SeasonText(stem + ".Title");
    _dayDescription = SeasonText(stem + ".Desc");
    emit changed();
}

void SeasonPassSceneView::HideSeasonPassItemInfo() {
    // Clearing the title is enough to end the display; the description keeps its text until the
    // next hold.
    setProperty("dayTitle", QString());
}

void SeasonPassSceneView::GoToVIP() {
    // When the VIP screen is already open, closing this one leads back to it instead of stacking a
    // second.
    if (tools::SceneFlowHandler::GetLastSceneOfType<store::VIPSubscriptionSceneController>()) {
        tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::SeasonPassScreen);
    } else {
        tools::OpenPopup(tools::SceneIdentifier::VIPSubscriptionScreen, {},
                         {.useTransitionAnimation = true, .cameraDepth = kVipScreenDepth});
    }
}

void SeasonPassSceneView::BackButton() {
    if (auto* screen = engine::FindInParents<tools::SceneController>(this)) screen->OnBack();
}

}  // namespace progression
