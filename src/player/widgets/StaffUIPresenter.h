#pragma once

#include <QQmlListProperty>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "tools/time/TimerLabel.h"

namespace player {

struct StaffData;
struct StaffState;

/// Shows a student in whichever of its widgets a screen has given it; all are optional.
/// StaffUIPresenterView is a ready look.
class StaffUIPresenter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* staffName MEMBER staffName)
    Q_PROPERTY(engine::Label* staffDojo MEMBER staffDojo)
    Q_PROPERTY(engine::Picture* staffImage MEMBER staffImage)
    Q_PROPERTY(engine::Picture* staffDojoImage MEMBER staffDojoImage)
    Q_PROPERTY(bool useBigImage MEMBER useBigImage)
    Q_PROPERTY(QQmlListProperty<engine::Picture> comboImages READ ComboImages)
    Q_PROPERTY(engine::Label* staffLevel MEMBER staffLevel)
    Q_PROPERTY(engine::Picture* staffLevelBelt MEMBER staffLevelBelt)
    Q_PROPERTY(engine::Label* wins MEMBER wins)
    Q_PROPERTY(engine::Label* lose MEMBER lose)
    Q_PROPERTY(engine::Slider* upgradeProgressBar MEMBER upgradeProgressBar)
    Q_PROPERTY(engine::Label* upgradeProgressLabel MEMBER upgradeProgressLabel)
    Q_PROPERTY(QQuickItem* levelUpButton MEMBER levelUpButton)
    Q_PROPERTY(QQuickItem* maxLevel MEMBER maxLevel)
    Q_PROPERTY(QQuickItem* xpContainer MEMBER xpContainer)
    /// A rest ends when this countdown does. A look may make it late, when it first shows a rest.
    Q_PROPERTY(tools::TimerLabel* outOfActionTimer MEMBER OutOfActionTimer WRITE SetOutOfActionTimer)
    Q_PROPERTY(QQmlListProperty<QQuickItem> showOnBusy READ ShowOnBusy)
    Q_PROPERTY(QQmlListProperty<QQuickItem> showOnOutOfAction READ ShowOnOutOfAction)
    Q_PROPERTY(QQmlListProperty<QQuickItem> hideOnUnavailable READ HideOnUnavailable)
    Q_PROPERTY(QQmlListProperty<engine::Picture> recolorOnState READ RecolorOnState)
    Q_PROPERTY(engine::Label* staffHP MEMBER staffHP)
    Q_PROPERTY(engine::Label* punchBonus MEMBER punchBonus)
    Q_PROPERTY(engine::Label* kickBonus MEMBER kickBonus)
    Q_PROPERTY(engine::Label* grappleBonus MEMBER grappleBonus)
    // For a look that binds its colours.
    Q_PROPERTY(QString staffID MEMBER _staffID NOTIFY staffChanged)
    Q_PROPERTY(QColor dojoColor MEMBER _dojoColor NOTIFY staffChanged)
    Q_PROPERTY(QColor rarityColor MEMBER _rarityColor NOTIFY staffChanged)
    Q_PROPERTY(QColor beltColor MEMBER _beltColor NOTIFY staffChanged)
    // For a look that shows the student's availability by binding, rather than through the lists above.
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY availabilityChanged)
    Q_PROPERTY(bool outOfAction MEMBER _outOfAction NOTIFY availabilityChanged)
    Q_PROPERTY(QColor stateColor MEMBER _stateColor NOTIFY availabilityChanged)

public:
    using ImageAction = std::function<void(engine::Picture*)>;

    /// With the player's own progress of the student, if there is any.
    void InitStaff(const StaffData& staffData, const ImageAction& onImageLoaded = {});
    /// With exactly this state, which may be another player's.
    void InitStaff(const StaffState& staffState, const ImageAction& onImageLoaded = {});
    void SetupStaffData(const StaffData& staffData, const StaffState* state, const ImageAction& onImageLoaded = {});
    /// Null stands for a student that the player does not own.
    void SetupStaffState(const StaffState* state);
    void SetupStaffSpecialStates(const StaffState& state);
    void SetUpgradeProgressBar(float amount, float nextUpgrade);
    /// For a student who is busy only with the room being edited.
    void ForceStaffNotBusyState();

    engine::Label* staffName = nullptr;
    engine::Label* staffDojo = nullptr;
    engine::Picture* staffImage = nullptr;
    engine::Picture* staffDojoImage = nullptr;
    bool useBigImage = false;
    engine::Label* staffLevel = nullptr;
    engine::Picture* staffLevelBelt = nullptr;
    engine::Label* wins = nullptr;
    engine::Label* lose = nullptr;
    engine::Slider* upgradeProgressBar = nullptr;
    engine::Label* upgradeProgressLabel = nullptr;
    QQuickItem* levelUpButton = nullptr;
    QQuickItem* maxLevel = nullptr;
    QQuickItem* xpContainer = nullptr;
    tools::TimerLabel* OutOfActionTimer = nullptr;
    engine::Label* staffHP = nullptr;
    engine::Label* punchBonus = nullptr;
    engine::Label* kickBonus = nullptr;
    engine::Label* grappleBonus = nullptr;

signals:
    void staffChanged();
    void availabilityChanged();

private:
    QQmlListProperty<engine::Picture> ComboImages() { return {this, &_comboImages}; }
    QQmlListProperty<QQuickItem> ShowOnBusy() { return {this, &_showOnBusy}; }
    QQmlListProperty<QQuickItem> ShowOnOutOfAction() { return {this, &_showOnOutOfAction}; }
    QQmlListProperty<QQuickItem> HideOnUnavailable() { return {this, &_hideOnUnavailable}; }
    QQmlListProperty<engine::Picture> RecolorOnState() { return {this, &_recolorOnState}; }

    void ShowLevel(const StaffState& state);
    void ShowAvailability(const StaffState& state);
    void SetOutOfActionTimer(tools::TimerLabel* timer);
    void StartRestCountdown();
    void OnRestOver(const std::string& staffID);

    QList<engine::Picture*> _comboImages;
    QList<QQuickItem*> _showOnBusy;
    QList<QQuickItem*> _showOnOutOfAction;
    QList<QQuickItem*> _hideOnUnavailable;
    QList<engine::Picture*> _recolorOnState;
    QString _staffID;
    QColor _dojoColor = Qt::gray;
    QColor _rarityColor = Qt::gray;
    QColor _beltColor = Qt::white;
    bool _busy = false;
    bool _outOfAction = false;
    QColor _stateColor = Qt::white;
    std::optional<protocol::DateTime> _restUntil;  // Of the student shown, while it rests.
    std::string _restingID;
};

}  // namespace player
