#pragma once

#include <QVariantList>

#include "engine/animator/Animator.h"
#include "engine/tweens/Tween.h"

namespace player {
struct RoomSaveState;
}

namespace building {

/// What a room shows on the facade. Its view binds every area to these properties.
class RoomUIHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The 3D node below which the room's set goes.
    Q_PROPERTY(QObject* modelHolder MEMBER _roomModelHolder REQUIRED)
    Q_PROPERTY(engine::Animator* rewardAnimator MEMBER _rewardAnimator)

    Q_PROPERTY(QString roomID MEMBER _roomID NOTIFY shown)
    Q_PROPERTY(int level MEMBER _level NOTIFY shown)
    Q_PROPERTY(bool createRoomArea MEMBER _createRoomArea NOTIFY shown)
    Q_PROPERTY(bool startWorkingArea MEMBER _startWorkingArea NOTIFY shown)
    Q_PROPERTY(bool workingArea MEMBER _workingArea NOTIFY shown)
    Q_PROPERTY(bool timerArea MEMBER _timerArea NOTIFY shown)
    Q_PROPERTY(bool rewardArea MEMBER _rewardArea NOTIFY shown)
    Q_PROPERTY(bool upgradeArea MEMBER _upgradeArea NOTIFY shown)
    Q_PROPERTY(bool highlight MEMBER _highlight NOTIFY shown)
    /// For each student its `portrait`, `fighter` and `belt`.
    Q_PROPERTY(QVariantList students MEMBER _students NOTIFY studentsChanged)
    Q_PROPERTY(float timerFill MEMBER _timerFill NOTIFY timerFillChanged)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY timerChanged)

public:
    QObject* ModelHolder() const { return _roomModelHolder; }

    /// Shows the areas that belong to the room's state, and its students.
    void Show(const player::RoomSaveState& rss);
    void SetCreateRoomArea(bool state) { setProperty("createRoomArea", state); }
    void Highlight(bool state) { setProperty("highlight", state); }
    /// The bar eases forwards over the second to the next tick, and jumps backwards.
    void UpdateTimer(float normalizedValue, const std::string& timerText, bool snap);
    void ClaimRewardFeedback(std::function<void()> onFeedbackEnded);

signals:
    void shown();
    void studentsChanged();
    void timerChanged();
    void timerFillChanged();

private:
    engine::Routine PlayClaim(std::function<void()> onEnded);

    QObject* _roomModelHolder = nullptr;
    engine::Animator* _rewardAnimator = nullptr;
    QString _roomID;
    int _level = 1;
    bool _createRoomArea = false;
    bool _startWorkingArea = false;
    bool _workingArea = false;
    bool _timerArea = false;
    bool _rewardArea = false;
    bool _upgradeArea = false;
    bool _highlight = false;
    QVariantList _students;
    float _timerFill = 0;
    float _fillTarget = 0;
    QString _timerText;
    engine::Tween _fillTween;
};

}  // namespace building
