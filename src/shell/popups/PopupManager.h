#pragma once

#include <QQmlComponent>
#include <functional>

#include "engine/core/Component.h"
#include "protocol/json/Json.h"
#include "tools/services/Singleton.h"

namespace shell {

NAMED_ENUM(PopupID, ItemPanel = -1, Base = 0, Inventory = 1, Crew = 2, CrewOptions = 3)

struct PopupModel {
    PopupID ID = PopupID::Base;
    std::function<void()> OnClose;
};

/// The root of a panel that `PopupManager` makes.
class BasePopup : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Initialize(PopupModel model) { Model = std::move(model); }
    Q_INVOKABLE virtual void OnClose();

    PopupModel Model;
};

/// Makes panels from templates, outside the scene stack, and blocks the map camera while one shows.
class PopupManager : public engine::Component, public tools::Singleton<PopupManager> {
    Q_OBJECT
    QML_ELEMENT
    /// This item unless set.
    Q_PROPERTY(QQuickItem* popupParent MEMBER _popupParent)
    /// A `Component` of a `BasePopup` for each name of a `PopupID`.
    Q_PROPERTY(QVariantMap possiblePopups MEMBER _possiblePopups)

public:
    void OpenPopup(PopupModel model);
    /// Destroys every panel.
    void ClosePopup();
    bool IsPopUpActive() const { return !_instancedPopUp.isNull(); }

private:
    BasePopup* GetPopupInstance(const PopupModel& model);

    QQuickItem* _popupParent = this;
    QVariantMap _possiblePopups;
    QPointer<BasePopup> _instancedPopUp;
};

}  // namespace shell
