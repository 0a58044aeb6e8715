#pragma once

#include "store/starter_pack/StarterPackSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace tools {
class TimerLabel;
}

namespace store {

class PlayFabStoreInfo;

/// The one-time offer that follows the first chapter.
class StarterPackSceneController : public tools::SceneControllerOf<StarterPackSceneModel>,
                                   public tools::IFocusableSceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::TimerLabel* timeLeftLbl MEMBER _timeLeftLbl REQUIRED)
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)
    Q_PROPERTY(QString previousPrice MEMBER _previousPrice NOTIFY changed)
    /// The two students by id, and the currencies, each with a `code` and an `amount`.
    Q_PROPERTY(QStringList students MEMBER _students NOTIFY changed)
    Q_PROPERTY(QVariantList currencies MEMBER _currencies NOTIFY changed)
    Q_PROPERTY(bool onSale MEMBER _onSale NOTIFY changed)
    Q_PROPERTY(bool choosingStudent MEMBER _choosingStudent NOTIFY changed)

public:
    /// Opens the offer when it is due (never on the home screen), or else a pending choice of student.
    /// Tells whether it opened anything.
    static bool CheckForStarterPack(bool fromHomeScreen);
    /// The pop-ups that come next in line after this one.
    static void DisplaySeasonPassOrRateUs();

    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;
    void OnBack() override {}

    Q_INVOKABLE void BuyPack();
    Q_INVOKABLE void NotShowAgain();

signals:
    void changed();

private:
    void Describe(const PlayFabStoreInfo& pack);

    tools::TimerLabel* _timeLeftLbl = nullptr;
    QString _price;
    QString _previousPrice;
    QStringList _students;
    QVariantList _currencies;
    bool _onSale = false;
    bool _choosingStudent = false;
};

}  // namespace store
