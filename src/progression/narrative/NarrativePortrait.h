#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/widgets/Picture.h"

namespace progression {

struct NarrativeStep;

/// One slot of a dialogue, in which speakers slide in and out and gain and lose the focus.
class NarrativePortrait : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* presenter MEMBER _presenter REQUIRED)
    /// The presenter's x off screen; on screen it is 0.
    Q_PROPERTY(qreal outScreenX MEMBER _outScreenX REQUIRED)
    Q_PROPERTY(float outScale MEMBER _outScale)
    Q_PROPERTY(float maxScale MEMBER _maxScale)
    /// Who is shown: a student's story picture wears the belt of that student's level.
    Q_PROPERTY(QString character READ Character NOTIFY characterChanged)

public:
    void Initialize(bool big, float animTime);
    /// The picture changes with the character only: a new expression of the one shown leaves it.
    void SetCharacter(const NarrativeStep& step);
    void ChangePosition(bool entering);
    void ChangeFocus(bool focused);

    bool isInHistory(const std::string& character) const;
    /// The latest character to appear here for the first time, which need not be the one shown.
    std::string CurrentChar() const { return _charHistory.empty() ? "" : _charHistory.back(); }
    /// The slot holds the current speaker.
    bool IsActive() const { return _isActive; }

signals:
    void characterChanged();

private:
    QString Character() const { return QString::fromStdString(_shownChar); }

    engine::Picture* _presenter = nullptr;
    qreal _outScreenX = 0;
    float _outScale = 0.85f;
    float _maxScale = 1;
    float _animTime = 0.3f;
    bool _isBigNarrative = true;
    bool _isActive = false;
    std::string _shownChar;
    std::vector<std::string> _charHistory;
};

}  // namespace progression
