#pragma once

#include "engine/animator/Animator.h"

namespace shell {

/// Offers an animator to the steps of scripted sequences, under an identifier.
class ComponentSubscriber : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subscriberID MEMBER _id REQUIRED)
    Q_PROPERTY(engine::Animator* animator MEMBER Animator REQUIRED)
    /// Played in place of the animator's own sequenced clip.
    Q_PROPERTY(engine::AnimatorState* overrideClip MEMBER _overrideClip)
    /// The animation moves the camera.
    Q_PROPERTY(bool movesCamera MEMBER MovesCamera)

public:
    static constexpr const char* AnimatorStateName = "SequencedAnimation";

    std::string ID() const { return _id.toStdString(); }

    engine::Animator* Animator = nullptr;
    bool MovesCamera = false;

protected:
    void Awake() override;

private:
    QString _id;
    engine::AnimatorState* _overrideClip = nullptr;
};

}  // namespace shell
