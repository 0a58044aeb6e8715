#pragma once

#include <vector>

#include "progression/narrative/NarrativeSceneController.h"
#include "progression/tutorial/GodBoxMark.h"
#include "progression/tutorial/ReadingMap.h"

namespace progression {

/// One step of the tutorial: marks elements of the screen below, and waits for a tap on one of them, a tap anywhere or
/// a game event.
class GodBoxSceneController : public NarrativeSceneController {
    Q_OBJECT
    QML_ELEMENT
    /// Takes taps anywhere while no shown button and no event is to advance the box.
    Q_PROPERTY(QQuickItem* frontOverlay MEMBER _frontOverlay REQUIRED)
    Q_PROPERTY(QQuickItem* godBoxElementHolder MEMBER _godBoxElementHolder REQUIRED)
    Q_PROPERTY(QQmlComponent* markTemplate MEMBER _markTemplate REQUIRED)
    /// Encloses all that is marked, so that the dialogue can keep clear of it. Empty when nothing is.
    Q_PROPERTY(QRectF markedArea MEMBER _markedArea NOTIFY markedAreaChanged)

public:
    void OnExit() override;
    void PostInitialization() override;

signals:
    void markedAreaChanged();

protected:
    void Present() override;
    void LateUpdate() override;

private:
    GodBoxData& Box() const { return static_cast<GodBoxData&>(*Model()->Config); }
    void ShowElement(const GodBoxElementData& data);
    void OnMarkTapped();
    void FollowMarks();
    /// Whether a list of choices that holds what is pointed at is small enough for the line to keep off it.
    static bool KeepsInSight(const QRectF& list, const QRectF& stage);
    /// Puts the line where it hides the least of the screen, and nothing of what is marked.
    void PlaceDialogue(const ReadingMap& map, const QRectF& stage);
    /// Whether the dialogue, made `width` wide, still holds its whole line.
    static bool HoldsLine(const NarrativeDialogueController& dialogue, qreal width);
    /// The screen that the player is looking at, below the tutorial.
    QQuickItem* FrontScreen() const;
    engine::Routine AdvanceOnEndEvent();

    QQuickItem* _frontOverlay = nullptr;
    QQuickItem* _godBoxElementHolder = nullptr;
    QQmlComponent* _markTemplate = nullptr;
    QRectF _markedArea;
    /// Where to put the line and the hands is thought over every few frames, and followed in between.
    int _framesToRethink = 0;
    std::vector<GodBoxMark*> _marks;
    /// A copy that ends with this scene, however the scene ends.
    std::optional<tools::GameTriggerBase> _endTrigger;
};

}  // namespace progression
