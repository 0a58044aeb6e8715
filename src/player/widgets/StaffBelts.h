#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>
#include <string>

namespace player {

struct StaffState;

/// What QML may ask about the belts of students' large portraits: `Belts.layerOf(portrait.key)`.
class StaffBelts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Belts)
    QML_SINGLETON

public:
    /// The picture of the belt alone that lies over a large portrait, or none for a portrait without one.
    Q_INVOKABLE static QString layerOf(const QString& portraitKey);
    /// The first level's belt, which every student wears when first met.
    Q_INVOKABLE static QColor first();

    static std::string LayerOf(const std::string& portraitKey);
};

/// The belt of one of the player's own students in the interface's colours, which follows its level-ups; the first
/// level's for a student not owned.
class OwnedBelt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString staffID MEMBER _staffID WRITE SetStaffID NOTIFY changed)
    Q_PROPERTY(QColor colour READ Colour NOTIFY changed)

public:
    explicit OwnedBelt(QObject* parent = nullptr);

    static QColor Of(const std::string& staffID);

signals:
    void changed();

private:
    void SetStaffID(const QString& staffID);
    QColor Colour() const { return Of(_staffID.toStdString()); }

    QString _staffID;
};

}  // namespace player
