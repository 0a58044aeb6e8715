#pragma once

#include <functional>
#include <vector>

#include "player/widgets/StaffItemData.h"
#include "player/widgets/StaffUIPresenter.h"
#include "tools/lists/PoolingScrollRectElement.h"

Q_MOC_INCLUDE("fight/face/CardUIPresenter.h")

namespace fight {
class CardUIPresenter;
}

namespace player {

/// The cell of a student grid. Its look, StaffItemView, binds to the flags below.
class StaffItem : public tools::PoolingScrollRectElement<StaffItemDataPtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(player::StaffUIPresenter* presenter MEMBER _staffUIPresenter REQUIRED)
    /// Optional: shows the student's signature card.
    Q_PROPERTY(fight::CardUIPresenter* cardPresenter MEMBER _cardUIPresenter)
    Q_PROPERTY(QString staffID MEMBER _staffID NOTIFY changed)
    Q_PROPERTY(bool owned MEMBER _owned NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER _toggle NOTIFY changed)
    Q_PROPERTY(bool isCurrentRoomStaff MEMBER _isCurrentRoomStaff NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER _isNew NOTIFY changed)
    Q_PROPERTY(bool hasNewSkin MEMBER _hasNewSkin NOTIFY changed)
    Q_PROPERTY(bool hasSkins MEMBER _hasSkins NOTIFY changed)

public:
    void Setup(int placement, const std::vector<StaffItemDataPtr>& allData) override;
    void Setup(StaffItemDataPtr data);
    /// Shows a student outside any list: not selected, and not of the room being edited.
    void Setup(const StaffData& staff, std::function<void(StaffItem*)> onAssign = {});

    /// Null before the first Setup.
    const StaffItemDataPtr& data() const { return _data; }
    StaffUIPresenter& Presenter() const { return *_staffUIPresenter; }
    bool IsOwned() const { return _owned; }
    bool IsSelected() const { return _toggle; }
    void ToggleActiveOnSelect(bool toggle);
    /// Shows the new marks. A student is announced as new only once.
    void UpdateStudentState(StaffState& state);

    /// Does nothing for a student that the player does not own.
    Q_INVOKABLE void Assign();
    Q_INVOKABLE void GoToLevelUp();
    /// These two ask the enclosing screen, through its invokable `LoadStudentSkinScene` or `LoadStudentDeckScene`.
    Q_INVOKABLE void OpenStudentSkinScreen();
    Q_INVOKABLE void OpenStudentDeckScreen();

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnStudentUpdate(const StaffState& state);

    StaffUIPresenter* _staffUIPresenter = nullptr;
    fight::CardUIPresenter* _cardUIPresenter = nullptr;
    StaffItemDataPtr _data;
    QString _staffID;
    bool _owned = false;
    bool _toggle = false;
    bool _isCurrentRoomStaff = false;
    bool _isNew = false;
    bool _hasNewSkin = false;
    bool _hasSkins = false;
};

}  // namespace player
