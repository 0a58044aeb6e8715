/*
 * Declares a panel of room figures that holds only finished texts, so QML needs no formatting. The
 * information screen fills one, and the upgrade screen fills two to set a level beside the next.
 */
#pragma once

#include "engine/core/Component.h"

namespace building {

struct RoomData;
struct RoomUpgradeConfiguration;

/// What a room offers at one level, as texts.
class RoomInfoUI : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomLevel MEMBER _roomLevel NOTIFY shown)
    Q_PROPERTY(QString studentsCapacity MEMBER _studentsCapacity NOTIFY shown)
    Q_PROPERTY(QString productionTimeBonus MEMBER _productionTimeBonus NOTIFY shown)
    Q_PROPERTY(QString maxProductionCpacity MEMBER _maxProductionCpacity NOTIFY shown)

public:
    /// `level` counts from 0.
    void Setup(const RoomData& data, const RoomUpgradeConfiguration& stats, int level);

signals:
    // Sent once by `Setup`, after all the texts have changed.
    void shown();

private:
    QString _roomLevel;
    QString _studentsCapacity;
    QString _productionTimeBonus;
    QString _maxProductionCpacity;
};

}  // namespace building
