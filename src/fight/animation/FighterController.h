#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <memory>

#include "engine/clips/FigurePose.h"
#include "fight/animation/BeltColors.h"

namespace fight {

struct Flash;

/// One of the two fighters on the stage: who it is, its belt, and the clip and flashes that it is playing.
class FighterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::FigurePose* pose MEMBER _pose REQUIRED)
    Q_PROPERTY(QString fighter MEMBER _fighter NOTIFY dressed)
    Q_PROPERTY(QColor beltColor MEMBER _beltColor NOTIFY dressed)
    Q_PROPERTY(QUrl beltMask MEMBER _beltMask NOTIFY dressed)
    /// The flashes that show now, each with the fields of a Flash and its `progress`.
    Q_PROPERTY(QVariantList flashes MEMBER _shownFlashes NOTIFY flashesChanged)

public:
    /// `address` is "Fighter_{id}[_{skin}]". A skin that this version lacks gives the student's first outfit.
    void Setup(const std::string& address);
    void ChangeBeltColor(const BeltColor& belt);

    /// Eases from the present pose into `clip`. Once a clip without a loop has ended, the fighter waits in guard.
    void Play(std::shared_ptr<const engine::Clip> clip, const std::string& vfxPrefab);
    void Show(float segmentTime);
    const engine::Clip* PlayingClip() const { return _clip.get(); }

signals:
    void dressed();
    void flashesChanged();

private:
    engine::Pose PoseAt(float segmentTime) const;
    void ShowFlashes(float segmentTime);

    engine::FigurePose* _pose = nullptr;
    QString _fighter;
    QColor _beltColor = Qt::white;
    QUrl _beltMask;
    std::shared_ptr<const engine::Clip> _clip;
    std::shared_ptr<const engine::Clip> _waitingClip;
    engine::Pose _shown;
    engine::Pose _leaving;
    std::string _vfxPrefab;
    QVariantList _shownFlashes;
};

}  // namespace fight
