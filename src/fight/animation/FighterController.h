#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <limits>
#include <memory>
#include <optional>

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
    /// Goes to the ground from where its clip is at `segmentTime`, and stays there whatever is played later.
    void KnockOut(float segmentTime);
    /// A fighter who is down takes, at once, the pose in which its present clip comes to rest.
    void RestIfKnockedOut();
    bool IsKnockedOut() const { return _fall.has_value(); }
    void Show(float segmentTime, float frameTime);
    const engine::Pose& ShownPose() const { return _shown; }
    const engine::Clip* PlayingClip() const { return _clip.get(); }

signals:
    void dressed();
    void flashesChanged();

private:
    /// A clip that runs on a clock of its own, through any number of segments.
    struct Fall {
        std::shared_ptr<const engine::Clip> clip;
        float time = 0;
        float lastTime = std::numeric_limits<float>::infinity();
        float easeLeft = 0;
    };

    engine::Pose PoseAt(float segmentTime) const;
    engine::Pose AdvanceFall(float frameTime);
    void ShowFlashes(float segmentTime);

    engine::FigurePose* _pose = nullptr;
    QString _fighter;
    QColor _beltColor = Qt::white;
    QUrl _beltMask;
    std::shared_ptr<const engine::Clip> _clip;
    std::shared_ptr<const engine::Clip> _waitingClip;
    engine::Pose _shown;
    engine::Pose _leaving;
    std::optional<Fall> _fall;
    std::string _vfxPrefab;
    QVariantList _shownFlashes;
};

}  // namespace fight
