#pragma once

#include <vector>

#include "engine/widgets/Button.h"

namespace tools {

class TabHolder;

/// What a tab shows.
class ITabContent {
public:
    virtual ~ITabContent() = default;
    virtual void Init(TabHolder* holder) = 0;
    virtual void SetActive(bool active) = 0;
    /// Runs each time the tab is chosen.
    virtual void Refresh() = 0;
};

/// Content that only has to be shown and hidden.
class SimpleTabContent : public engine::Component, public ITabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(TabHolder*) override {}
    void SetActive(bool active) override { setVisible(active); }
    void Refresh() override {}
};

/// The button of one tab. Its look follows `isActive`, as does the flag `toggleID` of an animator below it.
class ActivableTab : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    /// An `ITabContent`.
    Q_PROPERTY(QQuickItem* contentObject MEMBER _contentObject REQUIRED)
    Q_PROPERTY(QString toggleID MEMBER _toggleID)
    Q_PROPERTY(bool isActive MEMBER _isActive NOTIFY isActiveChanged)

public:
    void Init(TabHolder* controller);
    /// Chooses or leaves the tab; the button itself stays visible.
    void SetActive(bool active);
    QQuickItem* ContentObject() const { return _contentObject; }

signals:
    void isActiveChanged();

protected:
    void Tapped() override;

private:
    QQuickItem* _contentObject = nullptr;
    QString _toggleID = "isActive";
    bool _isActive = false;
    TabHolder* _controller = nullptr;
    ITabContent* _content = nullptr;
};

/// Keeps one of its tabs chosen.
class TabHolder : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The tabs below it, in their order, unless set.
    Q_PROPERTY(QQmlListProperty<tools::ActivableTab> tabs READ TabsProperty)
    Q_PROPERTY(bool initOnAwake MEMBER _initOnAwake)

public:
    /// With the tab and its index. Not raised by `Init`.
    engine::Event<ActivableTab*, int> OnTabSelected;

    void Init(int indexTab = 0);
    void SelectTab(ActivableTab* tab);
    const QList<ActivableTab*>& Tabs() const { return _tabs; }
    int CurrentIndex() const { return static_cast<int>(_tabs.indexOf(_currentActive)); }

protected:
    void Awake() override;

private:
    QQmlListProperty<ActivableTab> TabsProperty() { return {this, &_tabs}; }

    QList<ActivableTab*> _tabs;
    ActivableTab* _currentActive = nullptr;
    bool _initOnAwake = false;
};

}  // namespace tools
