#pragma once

#include "engine/core/Component.h"

namespace shell {

/// Lets a scene play an effect: `AudioComponent { audioClipToPlay: "OpenPopup"; playOnEnable: true }`.
class AudioComponent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of an `AudioID`.
    Q_PROPERTY(QString audioClipToPlay MEMBER _audioClipToPlay REQUIRED)
    Q_PROPERTY(bool opaqueMusic MEMBER _opaqueMusic)
    Q_PROPERTY(bool playOnEnable MEMBER _playOnEnable)

public:
    Q_INVOKABLE void OnSFXRequest();
    /// For a switch: plays when it goes on.
    Q_INVOKABLE void OnSFXRequestToggle(bool active);

protected:
    void OnEnable() override { OnSFXRequestToggle(_playOnEnable); }

private:
    QString _audioClipToPlay;
    bool _opaqueMusic = false;
    bool _playOnEnable = false;
};

}  // namespace shell
