/*
 * Keeps the sign-in flag and the achievements' progress in the device's preferences. Authenticate
 * sets the flag that ReportProgress checks before it writes, and AchievementsList::Entries reads
 * the numbers back for a list of achievements. Writers and readers meet only through the
 * preference keys.
 */
#include "platform/social/GamesService.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Stage.h"
#include "platform/device/Preferences.h"
#include "platform/social/SignInDialog.h"

namespace platform {
namespace {

std::string ProgressKey(const std::string& id) {
    return "GamesService.Progress." + id;
}

}  // namespace

bool GamesService::IsAuthenticated() {
    return Preferences::OfDevice().HasKey(kSignedInKey);
}

void GamesService::Authenticate(const QObject* owner, std::function<void(bool, const std::string&)> onAnswer) {
    using enum SignInDialog::Outcome;
    SignInDialog::Ask(owner, "GamesService", [onAnswer = std::move(onAnswer)](SignInDialog::Outcome outcome) {
        if (outcome == Accepted) Preferences::OfDevice().SetInt(kSignedInKey, 1);
        onAnswer(outcome == Accepted, outcome == Accepted    ? "signed in"
                                      : outcome == Cancelled ? "cancelled"
                                                             : "failed");
    });
}

void GamesService::ReportProgress(const std::string& id, double percent, std::function<void(bool)> onAnswer) {
    // The cast drops the fraction, so 99.9 counts as 99 and only a full 100 gives 100.
    const int reached = static_cast<int>(std::clamp(percent, 0.0, 100.0));
    if (IsAuthenticated() && reached > Progress(id)) Preferences::OfDevice().SetInt(ProgressKey(id), reached);
    // The answer says whether the player is signed in, read now and not when the post runs. It is
    // true even if the value did not rise and nothing was written.
    engine::Post(nullptr, std::bind_front(std::move(onAnswer), IsAuthenticated()));
}

int GamesService::Progress(const std::string& id) {
    return Preferences::OfDevice().GetInt(ProgressKey(id));
}

void GamesService::ShowAchievements() {
    engine::Scenes::InstantiatePersistent("AchievementsListView", engine::Depth::System);
}

QVariantList AchievementsList::Entries() {
    QVariantList entries;
    for (const protocol::Json& achievement : engine::Assets::ReadData("Achievements")) {
        // This id must equal the one given to ReportProgress, because both build the preference
        // key from it.
        const std::string id = achievement.at("_androidID");
        entries.append(QVariantMap{{"id", QString::fromStdString(id)},
                                   {"picture", QString::fromStdString(achievement.at("picture"))},
                                   {"percent", GamesService::Progress(id)}});
    }
    return entries;
}

}  // namespace platform
