#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "protocol/time/DateTime.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;  ///< Given by `Schedule`.
    std::string channel;
    std::string group;
    std::string title;
    std::string body;
    protocol::DateTime deliveryTime;  ///< On the device's local clock.
    std::string smallIcon;
    std::string largeIcon;
};
BOOST_DESCRIBE_STRUCT(LocalNotification, (), (id, channel, group, title, body, deliveryTime, smallIcon, largeIcon))

/// Stands in for the system's notification scheduler. Pending notifications outlive the run, and show as a banner once
/// they are due and the game is running. Of several due in one group only the latest shows.
class LocalNotifications : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float bannerSeconds MEMBER _bannerSeconds)
    Q_PROPERTY(bool showing MEMBER _showing NOTIFY changed)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString body MEMBER _body NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER _icon NOTIFY changed)

public:
    void Initialize(NotificationChannel channel);
    int Schedule(LocalNotification notification);
    void Cancel(int id);
    void CancelGroup(const std::string& group);
    const std::vector<LocalNotification>& Pending() const { return _pending; }

signals:
    void changed();

private:
    engine::Routine ShowDue();
    void Remove(const std::function<bool(const LocalNotification&)>& matches);
    void Store() const;

    NotificationChannel _channel;
    std::vector<LocalNotification> _pending;
    int _lastId = 0;
    float _bannerSeconds = 4;
    bool _showing = false;
    QString _title;
    QString _body;
    QString _icon;
};

}  // namespace platform
