/*
 * Gates an action behind a date of birth kept in the device's preferences. Display takes the
 * action and either judges a stored date at once or fills the three lists and asks. VerifyAge
 * turns the chosen positions into a date, saves it and passes it to Verify, which both paths share
 * and which runs the action or leaves the refusal showing.
 */
#include "store/consent/AgeVerification.h"

#include <QDate>

#include "engine/core/Time.h"
#include "platform/device/Preferences.h"
#include "store/consent/Birthday.h"
#include "tools/text/DialogueManager.h"

namespace store {
namespace {

constexpr const char* c_birthdayKey = "playerBirthday";
constexpr int c_yearsOffered = 99;
constexpr int c_longestMonth = 31;
constexpr std::array c_monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

QString GateText(const std::string& word) {
    return QString::fromStdString(tools::Text("AgeVerification_" + word));
}

std::chrono::year_month_day CalendarDate(protocol::DateTime moment) {
    return std::chrono::year(moment.Year()) / moment.Month() / moment.Day();
}

}  // namespace

void AgeVerification::Display(std::function<void()> onValidAge) {
    _onValidAge = std::move(onValidAge);
    // Text that isn't a number reads as 0, the same as no stored date, so the question is asked
    // again.
    const qint64 stored =
        QString::fromStdString(platform::Preferences::OfDevice().GetString(c_birthdayKey, "0")).toLongLong();
    if (stored > 0) {
        Verify({std::min<qint64>(stored, protocol::DateTime::kMaxTicks)});
        return;
    }
    FillLists();
    _invalidAge = false;
    _asking = true;
    emit changed();
}

void AgeVerification::FillLists() {
    const int thisYear = engine::Clock::LocalNow().Year();
    _years = {GateText("Year")};
    // Position equals years ago: in 2024, position 1 is 2023 and position 99 is 1925.
    for (int ago = 1; ago <= c_yearsOffered; ++ago) {
        _years << QString::number(thisYear - ago);
    }
    _months = {GateText("Month")};
    for (const char* month : c_monthNames) {
        _months << GateText(month);
    }
    _days = {GateText("Day")};
    for (int day = 1; day <= c_longestMonth; ++day) {
        _days << QString::number(day);
    }
    emit listsChanged();
}

void AgeVerification::VerifyAge(int yearIndex, int monthIndex, int dayIndex) {
    // A month's and a day's position is its number, and a placeholder's is 0, which no date has.
    const int year = _years.value(yearIndex).toInt();
    _invalidData = !QDate::isValid(year, monthIndex, dayIndex);
    emit changed();
    if (_invalidData) {
        return;
    }
    const auto birthday = protocol::DateTime::FromParts(year, monthIndex, dayIndex);
    // Saved before the age is judged, so a refused date also answers the next Display.
    platform::Preferences::OfDevice().SetString(c_birthdayKey, std::to_string(birthday.Ticks));
    platform::Preferences::OfDevice().Flush();
    Verify(birthday);
}

void AgeVerification::Verify(protocol::DateTime birthday) {
    _asking = false;
    // Someone born on 15 June 2006 is 17 on 14 June 2024 and refused, and 18 a day later.
    _invalidAge = AgeOn(CalendarDate(engine::Clock::LocalNow()), CalendarDate(birthday)) < _validAge;
    emit changed();
    // The callback is emptied before it runs, so it runs once and may itself call Display with
    // another.
    if (const auto onValidAge = _invalidAge ? nullptr : std::exchange(_onValidAge, {})) {
        onValidAge();
    }
}

}  // namespace store
