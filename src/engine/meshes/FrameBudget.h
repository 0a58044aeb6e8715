#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace engine {

/// Notices that the device cannot keep 30 frames a second while this object exists, so that a view can draw more
/// simply. A single hitch does not count. Once strained, every FrameBudget of the run is.
class FrameBudget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool strained READ IsStrained NOTIFY strainedChanged)

public:
    FrameBudget();

    bool IsStrained() const { return _strained; }

signals:
    void strainedChanged();

private:
    void CountFrame();

    float _slowFrames = 0;
    bool _strained = false;
};

}  // namespace engine
