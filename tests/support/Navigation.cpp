/*
 * Leads the driver through the game's screens, looking again after each short wait at what can be
 * touched. TapInTurn follows a known path, while GoOnUntil answers whatever comes up; Settle
 * builds on it and also leaves screens, and GoHome and EnterDojo end with Settle when they had to
 * move. When GoOnUntil runs out of looks, it throws the Stranded error.
 */
#include "support/Navigation.h"

#include <QtQuick/private/qquickflickable_p.h>

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "player/progress/VZProfile.h"

namespace support {
namespace {

constexpr double kGlance = 0.4;

/// Drags the list that holds the item towards it, and rests the finger so that the list does not coast.
void ScrollTowards(Driver& driver, QQuickItem& item) {
    auto* list = engine::FindInParents<QQuickFlickable>(&item);
    if (!list) return;
    const QPointF middle = engine::CentreOf(list);
    const QPointF away = engine::CentreOf(&item) - middle;
    // The finger moves against the direction in which the item lies: for one below the middle of a
    // list 1000 high, `pull` is 400 down and the finger goes 400 up, in eight moves of 50.
    const QPointF pull = list->contentWidth() > list->width()
                             ? QPointF(std::copysign(0.4 * list->width(), away.x()), 0)
                             : QPointF(0, std::copysign(0.4 * list->height(), away.y()));
    constexpr int kFrames = 8;
    driver.Press(middle);
    for (int frame = 1; frame <= kFrames; ++frame) driver.MoveTo(middle - pull * frame / kFrames);
    driver.Wait(kGlance);
    driver.Release();
}

bool TakeTheDaysReward(Driver& driver) {
    if (driver.Scenes().back() != "DailyRewardScreen") return false;
    // The controls count from one: a current reward of 0 is taken with "day1".
    return TapAny(driver, {fmt::format("day{}", player::VZProfile::Instance()->CurrentDailyReward() + 1).c_str()});
}

bool Answer(Driver& driver) {
    return TapAny(driver, {"nextLine", "showResults", "skipAdvert", "stampsContinue", "declineCoupon", "continue",
                           "pack", "tallyContinue", "closeAdvert", "NotificationPopUp/ok"}) ||
           TakeTheDaysReward(driver);
}

bool IsUncovered(const Driver& driver) {
    return driver.Scenes().size() == 1 && driver.CanTap("missions");
}

}  // namespace

DriverError Stranded(const Driver& driver, const std::string& doing) {
    std::vector<std::string> names;
    for (const Control& control : TouchableControls()) names.push_back(control.name);
    return DriverError(fmt::format("Stranded {}. Scenes: {}. Controls: {}", doing, fmt::join(driver.Scenes(), ", "),
                                   fmt::join(names, ", ")));
}

bool TapAny(Driver& driver, std::initializer_list<const char*> names) {
    const auto name = std::ranges::find_if(names, [&](const char* each) { return driver.CanTap(each); });
    if (name != names.end()) driver.Tap(*name);
    return name != names.end();
}

void TapInTurn(Driver& driver, std::initializer_list<std::string> names) {
    constexpr int kLongestList = 20;
    for (const std::string& name : names) {
        // Only a control that is shown but out of reach is scrolled to. One that is not there yet
        // is left to Tap, which waits for it.
        for (int drags = 0; drags < kLongestList && !driver.CanTap(name) && driver.IsShown(name); ++drags) {
            ScrollTowards(driver, *VisibleItems(name).back());
        }
        driver.Tap(name);
        driver.Wait(2 * kGlance);
    }
}

void GoOnUntil(Driver& driver, const std::function<bool()>& arrived, const std::string& goal) {
    constexpr int kMostGlances = 400;
    for (int glances = 0; glances < kMostGlances; ++glances) {
        driver.Wait(kGlance);
        // `arrived` is asked only when nothing was answered, so the count of quiet looks in Settle
        // stands still while there is something to tap.
        if (!Answer(driver) && arrived()) return;
    }
    throw Stranded(driver, "on the way to " + goal);
}

void Settle(Driver& driver) {
    // Long enough for the next pop-up of a row to open, and for a screen to finish what it is showing.
    constexpr int kQuietGlances = 4;
    int quiet = 0;
    std::vector<std::string> scenes;
    GoOnUntil(
        driver,
        [&] {
            // The exchange hands back the previous list, and `scenes` already holds the new one.
            // The first look compares with an empty list and gives 0, so it takes five equal looks
            // to reach 4.
            quiet = std::exchange(scenes, driver.Scenes()) == scenes ? quiet + 1 : 0;
            if (IsUncovered(driver)) return quiet >= kQuietGlances;
            const std::string& top = scenes.back();
            const bool left = TapAny(driver, {(top + "/back").c_str(), (top + "/close").c_str()});
            if (!left && quiet >= kQuietGlances && driver.IsShown("roomMenu")) driver.Back();
            return false;
        },
        "the home screen or the building");
}

void GoHome(Driver& driver) {
    if (driver.HasScene("MainAccessScene")) return;
    driver.Tap("home");
    driver.UntilScene("MainAccessScene");
    Settle(driver);
}

void EnterDojo(Driver& driver, player::StaffDojo dojo) {
    // The scene has the same name for every dojo, so the profile must tell which one is open.
    // Changing from one to another goes by way of the home screen.
    if (driver.HasScene("BuildingScene") && player::VZProfile::Instance()->CurrentDojo() == dojo) return;
    GoHome(driver);
    driver.Tap(fmt::format("dojo.{}", dojo));
    driver.UntilScene("BuildingScene");
    Settle(driver);
}

}  // namespace support
