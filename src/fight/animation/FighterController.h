#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVector3D>
#include <QtQml/qqml.h>
#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/clips/FigurePose.h"
#include "fight/animation/BeltColors.h"

namespace fight {

struct Flash;

/// One place for a flash on a fighter's side of the stage. It holds the flash that shows there now, or one with no
/// size. Only its progress changes while the same flash plays, so that its view wakes no more than it must.
class ShownFlash : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read the flashes of a FighterController")
    Q_PROPERTY(int style MEMBER _style NOTIFY changed)
    /// The flash's colour as red, green and blue channels.
    Q_PROPERTY(QVector3D glow MEMBER _glow NOTIFY changed)
    Q_PROPERTY(QVector3D position MEMBER _position NOTIFY changed)
    Q_PROPERTY(float size MEMBER _size NOTIFY changed)
    Q_PROPERTY(float angle MEMBER _angle NOTIFY changed)
    Q_PROPERTY(float progress MEMBER _progress NOTIFY progressed)

public:
    using QObject::QObject;
    void Show(const Flash& flash, float progress);
    void Hide();

signals:
    void changed();
    void progressed();

private:
    const Flash* _shown = nullptr;
    int _style = 0;
    QVector3D _glow;
    QVector3D _position;
    float _size = 0;
    float _angle = 0;
    float _progress = 0;
};

/// One of the two fighters on the stage: who it is, its belt, and the clip and flashes that it is playing.
class FighterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::FigurePose* pose MEMBER _pose REQUIRED)
    Q_PROPERTY(QString fighter MEMBER _fighter NOTIFY dressed)
    Q_PROPERTY(QColor beltColor MEMBER _beltColor NOTIFY dressed)
    Q_PROPERTY(QUrl beltMask MEMBER _beltMask NOTIFY dressed)
    /// The places of the flashes that show now, in the order in which they play; the places left have no size.
    Q_PROPERTY(QList<fight::ShownFlash*> flashes READ Flashes CONSTANT)

public:
    /// As many flashes as one blow shows at once.
    static constexpr int kFlashPlaces = 4;

    FighterController();
    QList<ShownFlash*> Flashes() const { return {_flashes.begin(), _flashes.end()}; }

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
    std::array<ShownFlash*, kFlashPlaces> _flashes{};
};

}  // namespace fight
