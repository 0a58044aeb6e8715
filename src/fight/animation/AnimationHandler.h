#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "fight/animation/AnimationSegment.h"
#include "fight/animation/CameraRig.h"
#include "fight/animation/FighterController.h"

namespace fight {

/// Plays one AnimationSegment at a time with the two fighters and the camera. Fighter 1 is the local player's and
/// stands on the left; `player1Wins` says whether it takes role 1, the performer.
class AnimationHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::FighterController* player1Controller MEMBER _player1Controller REQUIRED)
    Q_PROPERTY(fight::FighterController* player2Controller MEMBER _player2Controller REQUIRED)
    Q_PROPERTY(fight::CameraRig* cameraRig READ Camera CONSTANT)
    Q_PROPERTY(float animSpeed MEMBER _animSpeed)
    Q_PROPERTY(bool muted MEMBER _muted)
    Q_PROPERTY(QString stageMesh MEMBER _stage NOTIFY stageChanged)
    /// Seconds of game time, for the scenery's own motion.
    Q_PROPERTY(float stageTime MEMBER _stageTime NOTIFY stageTimeChanged)

public:
    /// What a segment needs to know of the student in a role.
    struct Role {
        player::StaffBodyType bodyType = player::StaffBodyType::Medium;
        player::StaffGender gender = player::StaffGender::None;
    };

    /// `address` is "FightStage.{id}". The other player may have chosen it, so an unknown one gives the first stage.
    void LoadStage(const std::string& address);
    void SetupFighters(const std::string& fighter1, const std::string& fighter2);
    FighterController* player1Controller() const { return _player1Controller; }
    FighterController* player2Controller() const { return _player2Controller; }
    CameraRig* Camera() { return &_camera; }

    /// Replaces the current segment, whose end callbacks are dropped. `onEnded` runs once, also for a looping segment.
    void SetSegment(const AnimationSegment& segment, Role role1, Role role2, bool player1Wins, bool play = true,
                    std::function<void()> onEnded = {});
    /// Does nothing when either student is missing.
    void SetSegmentUsingStaffData(const AnimationSegment& segment, const player::StaffData* role1,
                                  const player::StaffData* role2, bool player1Wins, bool play = true,
                                  std::function<void()> onEnded = {});
    /// The clips that setting the segment reads, for students of those body types in either role.
    static std::vector<std::string> ClipsOf(const AnimationSegment& segment,
                                            std::initializer_list<player::StaffBodyType> bodyTypes);
    /// Runs `callback` after `seconds` of game time or, when that is negative, at the current segment's end.
    void InvokeTimedEvent(std::function<void()> callback, float seconds);

    /// True also before the first segment.
    bool HasAnimationEnded() const { return _hasAnimationEnded; }
    engine::Wait WaitForAnimationEnd() const;
    /// The longest of the two roles' clips and the camera chain.
    float Length() const { return _totalTimeAnimation; }
    /// Seconds since the segment began, up to its length.
    float AnimationTime() const { return std::min(_time, _totalTimeAnimation); }

    void Play() { Play(_animSpeed); }
    void Play(float speed) { _speed = speed; }
    void Pause() { _speed = 0; }
    void Restart();
    /// Seeks to a share of the length; the sounds and shakes that are jumped over do not play.
    void SetToNormalizedTime(float share);

    /// Plays a card's segment over and over, as a demonstration.
    Q_INVOKABLE void Rehearse(const QString& cardID, const QString& stage, const QString& performer,
                              const QString& partner);

signals:
    void stageChanged();
    void stageTimeChanged();

protected:
    void Update() override;
    bool IsMuted() const { return _muted; }

private:
    void PlayEventsBetween(float from, float to);
    void PlaySFX(const SFXEvent& event) const;
    void EndSegment();
    engine::Routine Repeat(AnimationSegment segment);

    FighterController* _player1Controller = nullptr;
    FighterController* _player2Controller = nullptr;
    CameraRig _camera;
    float _animSpeed = 1;
    bool _muted = false;
    QString _stage;
    float _stageTime = 0;

    AnimationSegment _segmentToPlay;
    player::StaffGender _player1Gender = player::StaffGender::None;
    player::StaffGender _player2Gender = player::StaffGender::None;
    std::vector<std::function<void()>> _onSegmentEnded;
    float _time = 0;
    float _speed = 1;
    float _totalTimeAnimation = 0;
    bool _hasAnimationEnded = true;
};

}  // namespace fight
