#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace platform {

/// Stands in for a platform's games service. The sign-in and all progress stay on the device, and every answer comes
/// in a later frame.
class GamesService {
public:
    /// The device's preference that holds the sign-in.
    static constexpr const char* kSignedInKey = "GamesService.SignedIn";

    static bool IsAuthenticated();
    static void Authenticate(const QObject* owner,
                             std::function<void(bool success, const std::string& message)> onAnswer);

    /// Progress never falls and stops at 100. It is refused while signed out.
    static void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> onAnswer);
    /// In whole percent.
    static int Progress(const std::string& id);
    static void ShowAchievements();
};

/// The service's own screen, over the game.
class AchievementsList : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Maps with "id", "picture" and "percent".
    Q_PROPERTY(QVariantList entries READ Entries CONSTANT)

public:
    Q_INVOKABLE void Close() { engine::Destroy(this); }

private:
    static QVariantList Entries();
};

}  // namespace platform
